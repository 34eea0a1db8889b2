// What tells this device from others. None of it may be logged: the player's login is derived from it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/async/Task.h"

namespace velvaro {

class DeviceIdentity : public Object {
public:
    static DeviceIdentity& Current();
    // The system's files are looked for below the root.
    explicit DeviceIdentity(std::filesystem::path root = "/") : _root(std::move(root)) {}

    // A network interface's address, as pairs of upper-case hexadecimal digits joined by ":".
    std::optional<std::string> HardwareAddress(std::string_view interface) const;
    // Answers in a later frame with a keyed hash of the system's machine id, or else with a random id that is kept in
    // the data folder; with an empty text when there is neither.
    Task<std::string> GetDeviceId() const;

private:
    std::filesystem::path _root;
};

// Random, in the 36-character form.
std::string NewGuid();
// The MD5 digest of the name as a version 3 UUID, without a namespace.
std::string NameBasedGuid(std::string_view name);

}  // namespace velvaro
