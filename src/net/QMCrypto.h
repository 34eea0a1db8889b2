// A cipher for texts: AES-256 in CBC mode under the deployment's key. Nothing on the wire is enciphered with it.
#pragma once

#include <optional>
#include <string>

namespace Quillmar::Net::QMCrypto {

// A fresh initialisation vector of 16 letters and digits, followed by the ciphertext in Base64. Both operations throw
// when the key is not 32 characters long.
std::string Encrypt(const std::string& text);
// None for what Encrypt did not make with this key.
std::optional<std::string> Decrypt(const std::string& message);

}  // namespace Quillmar::Net::QMCrypto
