/*
 * Answers one client's frames, each a sequence digit, a command and, after a space, its value.
 * Answer checks the digit and the proxy key before it passes a command on to Login, Save or
 * Delete, which work on Records. Login sets the record id that the other two need, and Delete
 * clears it. Failures of the JSON or the database become replies, so they do not end the
 * conversation.
 */
#include "server/Conversation.h"

#include <openssl/crypto.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "server/Records.h"

namespace velvaro::server {
namespace {

using nlohmann::json;

// CRYPTO_memcmp takes the same time wherever the texts differ, so timing does not tell how much of
// a guess was right; only the length can show.
bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

int64_t UnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Refusal(const std::string& message) {
    return json{{"success", 0}, {"message", message}}.dump();
}

}  // namespace

std::optional<std::string> Conversation::Answer(std::string_view frame) {
    // The digits run from 0 to 9 and start again, so the eleventh frame begins with 0 like the
    // first.
    if (!frame.starts_with('0' + std::exchange(_nextDigit, (_nextDigit + 1) % 10))) return std::nullopt;
    frame.remove_prefix(1);
    const std::string key(frame.substr(0, frame.find(' ')));
    // For "_ping" without a space, the key takes the whole frame and std::min keeps the start in
    // range, which leaves an empty value.
    const std::string_view value = frame.substr(std::min(key.size() + 1, frame.size()));

    if (key == "!i-delimiter") return "";
    // A later "!proxy" is judged afresh, so a wrong key takes back an earlier admission.
    if (key == "!proxy") _admitted = SameSecret(value, _proxyKey + " HELO");
    if (!_admitted) return std::nullopt;

    if (key == "!proxy") return "CasualGame_connected";
    if (key == "_ping") return "_pong " + std::to_string(UnixMilliseconds());
    if (key == "velvaro_login") return key + " " + Login(value);
    if (key == "velvaro_save_progress") return key + " " + Save(value);
    if (key == "velvaro_del_progress") return key + " " + Delete();
    return "";
}

std::string Conversation::Login(std::string_view value) try {
    // Cleared first, so that a refused login leaves nobody logged in, whoever was before.
    _rid.reset();
    const json request = json::parse(value);
    const std::string machineId = request.value("machineid", "");
    if (machineId.empty()) return Refusal("no machine id");
    if (machineId.size() > Records::kLongestMachineId)
        return Refusal("a machine id holds at most " + std::to_string(Records::kLongestMachineId) + " bytes");
    // A record id that is not known here was given out by another server, or deleted: the machine gets its own.
    if (const auto owner = _records.OwnerOf(request.value("rid", int64_t{-1})); owner && !SameSecret(*owner, machineId))
        return Refusal("the record belongs to another machine");

    const int rid = _records.RecordOf(machineId);
    json reply{{"success", 1}, {"rid", rid}};
    if (const auto progress = _records.Load(rid); !progress.empty()) reply["progress"] = progress;
    _rid = rid;
    return reply.dump();
} catch (const json::exception&) {
    return Refusal("malformed request");
} catch (const SQLite::Exception& error) {
    return Refusal(error.what());
}

std::string Conversation::Save(std::string_view value) {
    // Unlike the other replies, success is text here. The serial is filled in as soon as it is
    // read, so a refusal after that still names its batch.
    json reply{{"success", "0"}, {"serial", ""}};
    try {
        const json batch = json::parse(value);
        reply["serial"] = batch.at("serial").get<std::string>();
        // Throws unless each value is a string, so a batch is stored whole or refused whole.
        auto changes = batch.get<Records::Progress>();
        changes.erase("serial");
        _records.Save(_rid.value(), changes);
        reply["success"] = "1";
    } catch (const Records::TooLarge& refusal) {
        reply["message"] = refusal.what();
    } catch (const std::exception&) {
        // Malformed, not logged in or not stored: the client keeps the batch.
    }
    return reply.dump();
}

std::string Conversation::Delete() try {
    if (!_rid) return Refusal("not logged in");
    _records.Delete(*_rid);
    _rid.reset();
    return json{{"success", 1}}.dump();
} catch (const SQLite::Exception& error) {
    return Refusal(error.what());
}

}  // namespace velvaro::server
