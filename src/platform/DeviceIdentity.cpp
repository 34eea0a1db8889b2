#include "platform/DeviceIdentity.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <fstream>
#include <span>

#include "engine/async/Wait.h"
#include "engine/core/Run.h"
#include "platform/DataFolder.h"

namespace velvaro {
namespace {

namespace fs = std::filesystem;

using GuidBytes = std::array<unsigned char, 16>;

constexpr std::string_view kApplication = "com.quillmar.velvaro";
constexpr size_t kMachineIdLength = 32;

std::string FirstWord(const fs::path& file) {
    std::string word;
    std::ifstream(file) >> word;
    return word;
}

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string GuidText(GuidBytes bytes, int version) {
    bytes[6] = (bytes[6] & 0x0F) | version << 4;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    std::string text = Hex(bytes);
    for (const size_t digits : {20, 16, 12, 8}) text.insert(digits, "-");
    return text;
}

// The machine id is confidential, so only a hash that is of no use to other applications leaves this file.
std::string KeyedHash(const std::string& machineId) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
              reinterpret_cast<const unsigned char*>(kApplication.data()), kApplication.size(), digest.data(), nullptr))
        throw std::runtime_error("The machine id could not be hashed");
    return Hex(digest);
}

std::string KeptRandomId() {
    if (DataFolder::Path().empty()) return {};
    const fs::path file = DataFolder::Path() / "device-id";
    if (FirstWord(file).empty()) {
        std::ofstream out(file);
        std::error_code error;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
        if (!error) out << NewGuid() << '\n';
    }
    return FirstWord(file);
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

Task<std::string> DeviceIdentity::GetDeviceId() const {
    co_await NextFrame();
    for (const char* file : {"etc/machine-id", "var/lib/dbus/machine-id"}) {
        if (const std::string id = FirstWord(_root / file); id.size() == kMachineIdLength) co_return KeyedHash(id);
    }
    co_return KeptRandomId();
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

}  // namespace velvaro
