// What tells this device, and the account that plays on it, from others. None of it may be logged: the player's login
// is derived from it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "platform/DataFolder.h"

namespace velvaro {

class DeviceIdentity : public Object {
public:
    static DeviceIdentity& Current();
    // The system's files are looked for below the root, and the account's secret is kept in its folder.
    explicit DeviceIdentity(std::filesystem::path root = "/",
                            std::filesystem::path accountFolder = UserFolder("XDG_CONFIG_HOME", ".config"))
        : _root(std::move(root)), _accountFolder(std::move(accountFolder)) {}

    // A network interface's address, as pairs of upper-case hexadecimal digits joined by ":".
    std::optional<std::string> HardwareAddress(std::string_view interface) const;
    // A hash of the name under a random secret of the account's own, which no other account can compute. The secret is
    // made on first need, readable by the user alone; none when it cannot be had, which is logged once.
    std::optional<std::string> Keyed(std::string_view name);
    // Whether the secret was there before this run, rather than made now or not to be had: an account without one has
    // not run a version that derives the id from it.
    bool FoundSecret();
    // Answers in a later frame with the system's machine id keyed for the account; with an empty text when there is no
    // secret.
    Task<std::string> GetDeviceId();
    // The device id of the versions before the secret: a hash of the system's machine id, which anyone may read, or
    // else the random id that they kept in the data folder; empty when there is neither.
    std::string EarlierDeviceId() const;

private:
    const std::optional<std::string>& Secret();

    std::filesystem::path _root;
    std::filesystem::path _accountFolder;
    std::optional<std::optional<std::string>> _secret;
    bool _madeSecret = false;
};

// Random, in the 36-character form.
std::string NewGuid();
// The MD5 digest of the name as a version 3 UUID, without a namespace.
std::string NameBasedGuid(std::string_view name);
// Whether the text is in the form that NameBasedGuid writes.
bool IsNameBasedGuid(std::string_view text);
// What analytics, the survey and the log may know of a machine id: it tells players apart, but can neither be turned
// back into the id nor log in in its place.
std::string Pseudonym(std::string_view machineId);

}  // namespace velvaro
