/*
 * Turns analytics calls into JSON objects, one to a line, and appends them to a journal shared by
 * the whole run. The public functions only shape a record; Record decides whether it is kept, and
 * the journal bounds the file's size.
 */
#include "platform/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Run.h"
#include "platform/DataFolder.h"

namespace velvaro::Analytics {
namespace {

using Json = nlohmann::ordered_json;

// Failures are ignored throughout: the game goes on without its analytics.
class Journal {
public:
    Journal() { Open(); }

    void Append(const std::string& line) {
        // With 1,048,000 bytes on file, a line of 600 would pass 1,048,576, so the older half goes
        // first; the line itself is written either way.
        if (_size + line.size() > kMaxBytes) DropOlderHalf();
        _file << line << std::flush;
        _size += line.size();
    }

private:
    void Open() {
        _file = std::ofstream(_path, std::ios::binary | std::ios::app);
        std::error_code error;
        _size = std::filesystem::file_size(_path, error);
        if (error) _size = 0;
    }

    void DropOlderHalf() {
        const std::string text = (std::ostringstream{} << std::ifstream(_path, std::ios::binary).rdbuf()).str();
        // A text of 1,048,000 bytes is searched from 523,712 on and cut after the next line feed,
        // so what remains starts with a whole record. The min keeps a shorter text from wrapping
        // the subtraction below zero.
        const size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), kMaxBytes / 2));
        const std::string shorter = _path.string() + ".new";
        std::ofstream(shorter, std::ios::binary) << (lineEnd == text.npos ? "" : text.substr(lineEnd + 1));
        std::error_code ignored;
        std::filesystem::rename(shorter, _path, ignored);
        // The old stream still writes to the replaced file, so the path is opened anew and the
        // size measured again. If the rename failed, this goes on with the old file.
        Open();
    }

    std::filesystem::path _path = DataFolder::Path() / kFileName;
    std::ofstream _file;
    size_t _size = 0;
};

void Record(const Json& record) {
    // Checked before the journal is made, since an empty folder would put its file in the working
    // directory.
    if (DataFolder::Path().empty()) return;
    // Invalid UTF-8 is replaced instead of throwing, and line feeds within values are escaped, so
    // a record stays on one line.
    ForTheRun<Journal>().Append(record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace

void SetUserId(std::string_view id) {
    Record({{"user_id", id}});
}

void SetUserProperty(std::string_view name, std::string_view value) {
    Record({{"user_property", name}, {"value", value}});
}

void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    Json record{{"event", name}, {"parameters", Json::object()}};
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { record["parameters"][std::string(parameter.name)] = value; },
                   parameter.value);
    Record(record);
}

void StartAttribution(std::string_view customerUserId) {
    Record({{"attribution_start", customerUserId}});
}

}  // namespace velvaro::Analytics
