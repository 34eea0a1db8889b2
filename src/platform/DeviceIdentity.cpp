#include "platform/DeviceIdentity.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <span>
#include <thread>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace velvaro {
namespace {

namespace fs = std::filesystem;

using GuidBytes = std::array<unsigned char, 16>;

constexpr size_t kMachineIdLength = 32;
constexpr char kSecretFile[] = "account-secret";
constexpr size_t kSecretBytes = 32;
// Far longer than a launch of ours holds the lock.
constexpr auto kLockWait = std::chrono::seconds(3);
// What the device id was hashed with, or kept in, before there was a secret.
constexpr char kEarlierApplication[] = "com.quillmar.velvaro";
constexpr char kEarlierDeviceIdFile[] = "device-id";
// Sets the pseudonyms apart from any other hash of the id.
constexpr std::string_view kPseudonymPrefix = "velvaro pseudonym:";

std::string FirstWord(const fs::path& file) {
    std::string word;
    std::ifstream(file) >> word;
    return word;
}

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Hex(std::string_view bytes) {
    return Hex({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

std::string GuidText(GuidBytes bytes, int version) {
    bytes[6] = (bytes[6] & 0x0F) | version << 4;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    std::string text = Hex(bytes);
    for (const size_t digits : {20, 16, 12, 8}) text.insert(digits, "-");
    return text;
}

std::string KeyedHash(std::string_view key, std::string_view name) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(name.data()), name.size(), digest.data(), nullptr))
        throw std::runtime_error("A name could not be hashed");
    return Hex(digest);
}

std::string SystemMachineId(const fs::path& root) {
    for (const char* file : {"etc/machine-id", "var/lib/dbus/machine-id"}) {
        if (std::string id = FirstWord(root / file); id.size() == kMachineIdLength) return id;
    }
    return {};
}

[[noreturn]] void Fail(const fs::path& path, std::string_view why) {
    throw std::runtime_error(fmt::format("{} {}", path.string(), why));
}

[[noreturn]] void FailWithErrno(const fs::path& path, std::string_view what) {
    Fail(path, fmt::format("{}: {}", what, strerror(errno)));
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    operator int() const { return _descriptor; }

private:
    int _descriptor;
};

void RequireKind(const struct stat& status, const fs::path& path, mode_t kind) {
    if ((status.st_mode & S_IFMT) != kind) Fail(path, kind == S_IFDIR ? "is not a folder" : "is not a file");
    if (status.st_uid != geteuid()) Fail(path, "belongs to another user");
}

// What others could read is made private again rather than replaced: whoever read the secret can compute the id that
// it made, and a new secret would not take that back.
void RequireOurs(const Descriptor& opened, const fs::path& path, mode_t kind) {
    struct stat status{};
    if (fstat(opened, &status) != 0) FailWithErrno(path, "cannot be examined");
    RequireKind(status, path, kind);
    if (!KeepToItsOwner(opened, path)) FailWithErrno(path, "is open to others");
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() != 2 * kSecretBytes) return std::nullopt;
    std::string bytes(kSecretBytes, '\0');
    for (size_t i = 0; i < kSecretBytes; ++i) {
        const char* digits = text.data() + 2 * i;
        unsigned char byte = 0;
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        bytes[i] = static_cast<char>(byte);
    }
    return bytes;
}

std::string RandomBytes(size_t count, const fs::path& path) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        Fail(path, "cannot be made: there is no source of random bytes");
    return bytes;
}

// Names are looked up in the folder that was checked, and a link is never followed, so that nothing outside it is
// read, changed or moved.
class SecretFolder {
public:
    explicit SecretFolder(const fs::path& folder) : _path(folder), _folder(Open(folder)) {
        // Two launches at once take turns, so that both use the same secret: the second finds the folder closed.
        // Another account that opened the folder while it was open to all may hold the lock for ever, so it is waited
        // for a while only; then no one else can write there any more.
        const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
        while (flock(_folder, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) FailWithErrno(folder, "cannot be locked");
            if (std::chrono::steady_clock::now() >= giveUp) {
                Log::Warning("{} stays locked by another program; the secret is had without the lock", folder.string());
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        struct stat status{};
        if (fstat(_folder, &status) != 0) FailWithErrno(folder, "cannot be examined");
        RequireKind(status, folder, S_IFDIR);
        // Whoever could write into it may have put anything at the secret's name, a file of the player's too.
        _openedToWriters = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        if (!KeepToItsOwner(_folder, folder)) FailWithErrno(folder, "is open to others");
    }

    // The secret, and whether it was made here.
    std::pair<std::string, bool> LoadOrMake() {
        struct stat status{};
        if (fstatat(_folder, kSecretFile, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) FailWithErrno(Path(), "cannot be examined");
            return {Make(), true};
        }
        if (const auto untrusted = Untrusted(status)) {
            SetAside(*untrusted);
            return {Make(), true};
        }
        // Without waiting: a pipe put here between the look and the opening would hold the launch for ever.
        const Descriptor file(openat(_folder, kSecretFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (file < 0) FailWithErrno(Path(), "cannot be read");
        RequireOurs(file, Path(), S_IFREG);
        char text[4 * kSecretBytes];
        const ssize_t size = read(file, text, sizeof text);
        if (size < 0) FailWithErrno(Path(), "cannot be read");
        if (auto secret = FromHex(Trim(std::string_view(text, size)))) return {std::move(*secret), false};
        SetAside("held no secret");
        return {Make(), true};
    }

private:
    static int Open(const fs::path& folder) {
        const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened < 0) FailWithErrno(folder, "cannot be opened");
        return opened;
    }

    fs::path Path() const { return _path / kSecretFile; }

    // Why what stands at the secret's name cannot be one that this account made, if it cannot.
    std::optional<std::string_view> Untrusted(const struct stat& status) const {
        if (S_ISLNK(status.st_mode)) return "is a link";
        if (!S_ISREG(status.st_mode)) return "is not a file";
        if (status.st_uid != geteuid()) return "belongs to another user";
        if (_openedToWriters) return "was in a folder that other users could write";
        return std::nullopt;
    }

    bool Exists(const std::string& name) const {
        struct stat status{};
        if (fstatat(_folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
        if (errno != ENOENT) FailWithErrno(_path / name, "cannot be examined");
        return false;
    }

    // Moved as it stands, never opened, and numbered so that nothing set aside before is replaced.
    void SetAside(std::string_view why) {
        std::string aside;
        for (int number = 1; aside.empty() || Exists(aside); ++number)
            aside = fmt::format("{}.damaged-{}", kSecretFile, number);
        if (renameat(_folder, kSecretFile, _folder, aside.c_str()) != 0)
            FailWithErrno(Path(), fmt::format("{} and cannot be set aside", why));
        Log::Warning("{} {} and was set aside as {}", Path().string(), why, (_path / aside).string());
    }

    // Written whole under a temporary name and then put in place, so that a crash leaves either no secret or all of it.
    std::string Make() {
        const std::string secret = RandomBytes(kSecretBytes, Path());
        const std::string draft = fmt::format("{}.{}", kSecretFile, Hex(RandomBytes(4, Path())));
        const Descriptor file(
            openat(_folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (file < 0) FailWithErrno(Path(), "cannot be made");
        const std::string text = Hex(secret) + '\n';
        if (write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fsync(file) != 0 ||
            renameat(_folder, draft.c_str(), _folder, kSecretFile) != 0) {
            const int error = errno;
            unlinkat(_folder, draft.c_str(), 0);
            errno = error;
            FailWithErrno(Path(), "cannot be written");
        }
        fsync(_folder);
        return secret;
    }

    fs::path _path;
    Descriptor _folder;
    bool _openedToWriters = false;
};

std::pair<std::string, bool> LoadOrMakeSecret(const fs::path& folder) {
    if (folder.empty()) throw std::runtime_error("there is no folder for it: HOME is not set");
    if (const std::error_code error = MakeFolders(folder)) Fail(folder, "cannot be made: " + error.message());
    return SecretFolder(folder).LoadOrMake();
}

}  // namespace

DeviceIdentity& DeviceIdentity::Current() {
    return ForTheRun<DeviceIdentity>();
}

std::optional<std::string> DeviceIdentity::HardwareAddress(std::string_view interface) const {
    std::string address = FirstWord(_root / "sys/class/net" / interface / "address");
    if (address.empty()) return std::nullopt;
    for (char& digit : address) {
        if (digit >= 'a' && digit <= 'f') digit += 'A' - 'a';
    }
    return address;
}

const std::optional<std::string>& DeviceIdentity::Secret() {
    if (!_secret) {
        try {
            auto [secret, made] = LoadOrMakeSecret(_accountFolder);
            _secret = std::move(secret);
            _madeSecret = made;
        } catch (const std::exception& error) {
            Log::Error("The account's secret cannot be had, so a machine id made in this run is random: {}",
                       error.what());
            _secret.emplace();
        }
    }
    return *_secret;
}

std::optional<std::string> DeviceIdentity::Keyed(std::string_view name) {
    const auto& secret = Secret();
    if (!secret) return std::nullopt;
    return KeyedHash(*secret, name);
}

bool DeviceIdentity::FoundSecret() {
    return Secret() && !_madeSecret;
}

Task<std::string> DeviceIdentity::GetDeviceId() {
    co_await NextFrame();
    co_return Keyed(SystemMachineId(_root)).value_or("");
}

std::string DeviceIdentity::EarlierDeviceId() const {
    if (const std::string id = SystemMachineId(_root); !id.empty()) return KeyedHash(id, kEarlierApplication);
    return DataFolder::Path().empty() ? std::string{} : FirstWord(DataFolder::Path() / kEarlierDeviceIdFile);
}

std::string NewGuid() {
    GuidBytes bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("There is no source of random bytes");
    return GuidText(bytes, 4);
}

std::string NameBasedGuid(std::string_view name) {
    GuidBytes digest;
    if (!EVP_Digest(name.data(), name.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return GuidText(digest, 3);
}

bool IsNameBasedGuid(std::string_view text) {
    // The version digit, and the variant's two high bits.
    constexpr std::string_view kForm = "xxxxxxxx-xxxx-3xxx-vxxx-xxxxxxxxxxxx";
    if (text.size() != kForm.size()) return false;
    for (size_t i = 0; i < kForm.size(); ++i) {
        const char digit = text[i];
        const bool hex = (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
        const bool fits = kForm[i] == 'x'   ? hex
                          : kForm[i] == 'v' ? std::string_view("89ab").find(digit) != std::string_view::npos
                                            : digit == kForm[i];
        if (!fits) return false;
    }
    return true;
}

std::string Pseudonym(std::string_view machineId) {
    if (machineId.empty()) return {};
    const std::string named = fmt::format("{}{}", kPseudonymPrefix, machineId);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(named.data()), named.size(), digest.data());
    GuidBytes bytes;
    std::copy_n(digest.begin(), bytes.size(), bytes.begin());
    // Version 8: of the maker's own kind.
    return GuidText(bytes, 8);
}

}  // namespace velvaro
