/*
 * Fills the settings from the environment, falling back on the build's defaults, when the run's
 * Deployment is constructed, and derives from them the certificate file for an address and the
 * survey address with its token.
 */
#include "platform/Deployment.h"

#include <cstdlib>

#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "platform/HttpRequest.h"

namespace velvaro {
namespace {

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so it cannot blank out a default.
    return value && *value ? value : fallback;
}

}  // namespace

Deployment& Deployment::Current() {
    return ForTheRun<Deployment>();
}

Deployment::Deployment()
    : LookupUrl(Setting("VELVARO_LOOKUP_URL", VELVARO_LOOKUP_URL)),
      CaFile(Setting("VELVARO_CA_FILE", VELVARO_CA_FILE)),
      SurveyUrl(Setting("VELVARO_SURVEY_URL", VELVARO_SURVEY_URL)),
      SurveyToken(Setting("VELVARO_SURVEY_TOKEN", VELVARO_SURVEY_TOKEN)),
      CheckUrl(Setting("VELVARO_CHECK_URL", VELVARO_CHECK_URL)),
      SupportMail(Setting("VELVARO_SUPPORT_MAIL", VELVARO_SUPPORT_MAIL)),
      AdKey(Setting("VELVARO_AD_KEY", VELVARO_AD_KEY)),
      DevSequence(Setting("VELVARO_DEV_SEQUENCE", VELVARO_DEV_SEQUENCE)),
      CipherKey(Setting("VELVARO_CIPHER_KEY", VELVARO_CIPHER_KEY)) {}

const std::string& Deployment::CaFileFor(const std::string& url) const {
    // The added slash makes the base address match as a whole: a longer host name that merely
    // begins with it gets CaFile.
    return !LocalServerCaFile.empty() && url.starts_with(LookupUrl + "/") ? LocalServerCaFile : CaFile;
}

std::string Deployment::SurveyUrlWithToken() const {
    // The token is escaped so that a character such as "&" in it cannot start another key.
    return SurveyUrl + (Contains(SurveyUrl, "?") ? "&s=" : "?s=") + UrlEscape(SurveyToken);
}

}  // namespace velvaro
