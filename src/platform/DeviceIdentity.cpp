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
#include <fstream>
#include <span>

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

// What others could read is made private again rather than replaced: whoever read the secret can compute the id that
// it made, and a new secret would not take that back.
void RequireOurs(const Descriptor& opened, const fs::path& path, mode_t kind) {
    struct stat status{};
    if (fstat(opened, &status) != 0) FailWithErrno(path, "cannot be examined");
    if ((status.st_mode & S_IFMT) != kind) Fail(path, kind == S_IFDIR ? "is not a folder" : "is not a file");
    if (status.st_uid != geteuid()) Fail(path, "belongs to another user");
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

// Written whole under a temporary name and then put in place, so that a crash leaves either no secret or all of it.
std::string MakeSecret(const Descriptor& folder, const fs::path& path) {
    std::string secret(kSecretBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(secret.data()), kSecretBytes) != 1)
        Fail(path, "cannot be made: there is no source of random bytes");
    std::string draft = path.string() + ".XXXXXX";
    const Descriptor file(mkstemp(draft.data()));
    if (file < 0) FailWithErrno(path, "cannot be made");
    const std::string text = Hex(secret) + '\n';
    if (write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || fsync(file) != 0 ||
        rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        errno = error;
        FailWithErrno(path, "cannot be written");
    }
    fsync(folder);
    return secret;
}

// Two launches at once take turns, so that both use the same secret.
std::string LoadOrMakeSecret(const fs::path& folder) {
    if (folder.empty()) throw std::runtime_error("there is no folder for it: HOME is not set");
    if (const std::error_code error = MakeFolders(folder)) Fail(folder, "cannot be made: " + error.message());
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened < 0) FailWithErrno(folder, "cannot be opened");
    RequireOurs(opened, folder, S_IFDIR);
    if (flock(opened, LOCK_EX) != 0) FailWithErrno(folder, "cannot be locked");

    const fs::path path = folder / kSecretFile;
    // Without waiting: a pipe left here by whoever could write into the folder before would hold the launch for ever.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file < 0 && errno == ENOENT) return MakeSecret(opened, path);
    if (file < 0) FailWithErrno(path, "cannot be read");
    RequireOurs(file, path, S_IFREG);
    char text[4 * kSecretBytes];
    const ssize_t size = read(file, text, sizeof text);
    if (size < 0) FailWithErrno(path, "cannot be read");
    if (auto secret = FromHex(Trim(std::string_view(text, size)))) return *secret;

    // Nothing of ours leaves such a file, so it is kept aside for whoever made it, and a new secret is made.
    const fs::path aside = path.string() + ".damaged";
    if (rename(path.c_str(), aside.c_str()) != 0) FailWithErrno(path, "holds no secret and cannot be set aside");
    Log::Warning("{} held no secret and was set aside as {}", path.string(), aside.string());
    return MakeSecret(opened, path);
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

std::optional<std::string> DeviceIdentity::Keyed(std::string_view name) {
    if (!_secret) {
        try {
            _secret = LoadOrMakeSecret(_accountFolder);
        } catch (const std::exception& error) {
            Log::Error("The account's secret cannot be had, so a machine id made in this run is random: {}",
                       error.what());
            _secret.emplace();
        }
    }
    if (!*_secret) return std::nullopt;
    return KeyedHash(**_secret, name);
}

Task<std::string> DeviceIdentity::GetDeviceId() {
    co_await NextFrame();
    co_return Keyed(SystemMachineId(_root)).value_or("");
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
