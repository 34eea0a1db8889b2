// The settings that differ between deployments. Each is an environment variable, with a default that the build fixes
// through the CMake variable of the same name.
#pragma once

#include <string>

namespace velvaro {

struct Deployment {
    // Read from the environment once a run.
    static Deployment& Current();
    Deployment();

    // The survey page's address with the token in its query, to which further keys can be added. Never to be logged.
    std::string SurveyUrlWithToken() const;
    const std::string& CaFileFor(const std::string& url) const;

    std::string LookupUrl;    // VELVARO_LOOKUP_URL: the HTTPS base address of the proxy lookup
    std::string CaFile;       // VELVARO_CA_FILE: a certificate that is trusted besides the system's
    std::string SurveyUrl;    // VELVARO_SURVEY_URL
    std::string SurveyToken;  // VELVARO_SURVEY_TOKEN
    std::string CheckUrl;     // VELVARO_CHECK_URL: answers when there is a connection to the internet
    std::string SupportMail;  // VELVARO_SUPPORT_MAIL
    std::string AdKey;        // VELVARO_AD_KEY
    std::string DevSequence;  // VELVARO_DEV_SEQUENCE: the eight presses, L or R, that open the developer panel
    std::string CipherKey;    // VELVARO_CIPHER_KEY: 32 characters

    // The certificate of the server that the game starts for itself. It is trusted for the lookup alone.
    std::string LocalServerCaFile;
};

}  // namespace velvaro
