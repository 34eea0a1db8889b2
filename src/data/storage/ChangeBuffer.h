// Changes that wait for upload: texts by key, in the order in which the keys were first set. The whole buffer is
// stored at every change, so each entry is encoded once and the JSON is only pieced together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velvaro {

class ChangeBuffer {
public:
    struct Entry {
        std::string key;
        std::string value;
        std::string json;
    };

    bool IsEmpty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    void Set(std::string_view key, std::string_view value);
    void RemoveKeysOf(const ChangeBuffer& other);
    std::string ToJson() const;

private:
    std::vector<Entry> _entries;
};

}  // namespace velvaro
