/*
 * Wraps a text in its length and random salt, enciphers it, and undoes and checks the wrapping on
 * the way back. Encrypt and Decrypt both go through Aes, which takes the key from the deployment
 * at each call, so nothing is kept between calls. Decrypt answers none when the padding, the comma
 * or the length does not fit.
 */
#include "net/QMCrypto.h"

#include <openssl/evp.h>

#include <random>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "platform/Deployment.h"

namespace Quillmar::Net::QMCrypto {
namespace {

using namespace velvaro;

constexpr size_t kKeyLength = 32;
constexpr size_t kBlockLength = 16;
constexpr size_t kSaltLength = 4;

// The values are OpenSSL's own flag: 0 deciphers, 1 enciphers.
enum class Direction { Decrypt, Encrypt };

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Not the game's own source of chance, which a seed makes predictable.
std::string RandomCharacters(size_t count) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Both ends are included, so the last index is 61 for the 62 characters.
    std::uniform_int_distribution<size_t> index(0, kAlphabet.size() - 1);
    std::string text(count, ' ');
    for (char& character : text) character = kAlphabet[index(device)];
    return text;
}

// None when OpenSSL refuses a step, as for input to decipher that is not whole blocks. The strings
// are copies because Bytes needs ones that can be written to.
std::optional<std::string> Aes(Direction direction, std::string vector, std::string input) {
    std::string key = Deployment::Current().CipherKey;
    if (key.size() != kKeyLength) throw std::invalid_argument("VELVARO_CIPHER_KEY must be 32 characters long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 16 bytes enciphered become 32.
    std::string output(input.size() + kBlockLength, '\0');
    int body = 0, tail = 0;
    if (!EVP_CipherInit(context.get(), EVP_aes_256_cbc(), Bytes(key), Bytes(vector), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), Count(input)) ||
        !EVP_CipherFinal(context.get(), Bytes(output) + body, &tail))
        return std::nullopt;
    return output.substr(0, body + tail);
}

std::string ToBase64(std::string bytes) {
    // Room for four characters per three bytes begun, and for the NUL that EVP_EncodeBlock adds: 4
    // bytes need 8 + 1, and 4 / 3 * 4 + 5 is 9. The resize drops the NUL.
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), Count(bytes)));
    return text;
}

// Empty for a text that is not Base64.
std::string FromBase64(std::string text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(Bytes(bytes), Bytes(text), Count(text));
    // OpenSSL counts the padding as bytes, and "==" passes both tests: "QQ==" gives 3 - 1 - 1 = 1.
    // A failure, -1, becomes 0.
    bytes.resize(std::max(0, size - text.ends_with("=") - text.ends_with("==")));
    return bytes;
}

}  // namespace

std::string Encrypt(const std::string& text) {
    const std::string vector = RandomCharacters(kBlockLength);
    // "HI" may become "2,abcdHIwxyz".
    const std::string wrapped =
        fmt::format("{},{}{}{}", Utf16Length(text), RandomCharacters(kSaltLength), text, RandomCharacters(kSaltLength));
    return vector + ToBase64(Aes(Direction::Encrypt, vector, wrapped).value());
}

std::optional<std::string> Decrypt(const std::string& message) {
    if (message.size() < kBlockLength) return std::nullopt;
    // A failed decryption reads as empty and so fails at the comma.
    const std::string wrapped =
        Aes(Direction::Decrypt, message.substr(0, kBlockLength), FromBase64(message.substr(kBlockLength))).value_or("");
    const size_t comma = wrapped.find(',');
    if (comma == wrapped.npos || wrapped.size() < comma + 1 + 2 * kSaltLength) return std::nullopt;

    // In "2,abcdHIwxyz" the comma is at 1, so the text runs from 6 up to 8.
    std::string text(wrapped.begin() + comma + 1 + kSaltLength, wrapped.end() - kSaltLength);
    if (ParseInt(wrapped.substr(0, comma)) != Utf16Length(text)) return std::nullopt;
    return text;
}

}  // namespace Quillmar::Net::QMCrypto
