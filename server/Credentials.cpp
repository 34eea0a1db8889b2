/*
 * Prepares the files that the server needs to prove itself and to admit clients: a self-signed
 * certificate with its private key, and a random proxy key. LoadOrMake keeps what a former start
 * left and makes what is missing or empty. New files go through WritePrivately, which fills a
 * draft and renames it into place. The certificate and the private key belong together, so the
 * lack of one renews both.
 */
#include "server/Credentials.h"

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace velvaro::server {
namespace {

namespace fs = std::filesystem;

constexpr int kValidDays = 100 * 365;
constexpr int kProxyKeyBytes = 24;

// A unique_ptr that frees an OpenSSL handle or a FILE with the given function, also when Require
// throws.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

void Require(bool done, const std::string& what) {
    if (!done) throw std::runtime_error("The server could not make " + what);
}

// The file appears whole or not at all; mkstemp makes it readable by the user alone.
void WritePrivately(const fs::path& path, const std::function<bool(FILE*)>& write) {
    std::string draft = path.string() + ".XXXXXX";
    // mkstemp writes the chosen name into the draft. It lies in the same folder as the target, so
    // the rename can replace the target in one step.
    const Owned<FILE, fclose> file(fdopen(mkstemp(draft.data()), "w"));
    // The flush must come before the rename, or the file could appear under its final name while
    // its text is still in the buffer.
    Require(file && write(file.get()) && fflush(file.get()) == 0, path);
    fs::rename(draft, path);
}

bool IsMissing(const fs::path& file) {
    return !fs::exists(file) || fs::is_empty(file);
}

void MakeCertificate(const Credentials& files) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> owned(X509_new());
    const Owned<X509_EXTENSION, X509_EXTENSION_free> host(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    Require(key && owned && host, "a key");

    X509* certificate = owned.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    const unsigned char commonName[] = "Velvaro local server";
    // The order matters: the issuer is a copy of the subject, so the name is filled in before, and
    // the signature covers the fields as they stand, so it comes last.
    Require(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
                X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, commonName, -1, -1, 0) &&
                X509_set_issuer_name(certificate, name) &&
                // Valid since 1970, so that a clock which is set back does not lock the player out.
                ASN1_TIME_set(X509_getm_notBefore(certificate), 0) &&
                X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr) &&
                X509_add_ext(certificate, host.get(), -1) && X509_set_pubkey(certificate, key.get()) &&
                X509_sign(certificate, key.get(), EVP_sha256()),
            "a certificate");

    // Removed before the new key is written: if the process ends between the two writes, the next
    // start finds no certificate and makes both again, instead of pairing the old certificate with
    // the new key.
    fs::remove(files.certificateFile);
    WritePrivately(files.privateKeyFile, [&](FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    WritePrivately(files.certificateFile, [&](FILE* file) { return PEM_write_X509(file, certificate); });
}

// Writes 24 random bytes as 48 hexadecimal digits; with no space among them, a single >> reads the
// key back whole.
bool WriteProxyKey(FILE* file) {
    unsigned char bytes[kProxyKeyBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return false;
    for (const unsigned char byte : bytes) fprintf(file, "%02x", byte);
    return true;
}

}  // namespace

Credentials Credentials::LoadOrMake(const fs::path& folder) {
    // Only a folder made here gets its permissions set; one that exists keeps its own.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);

    Credentials credentials{folder / "certificate.pem", folder / "private-key.pem"};
    if (IsMissing(credentials.certificateFile) || IsMissing(credentials.privateKeyFile)) MakeCertificate(credentials);

    const fs::path proxyKeyFile = folder / "proxy-key";
    if (IsMissing(proxyKeyFile)) WritePrivately(proxyKeyFile, WriteProxyKey);
    std::ifstream(proxyKeyFile) >> credentials.proxyKey;
    Require(!credentials.proxyKey.empty(), "a proxy key");
    return credentials;
}

}  // namespace velvaro::server
