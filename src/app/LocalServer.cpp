/*
 * Starts a server for each address that the deployment leaves empty and writes that server's
 * address back into the shared Deployment.
 */
#include "app/LocalServer.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/DataFolder.h"
#include "platform/Deployment.h"

namespace velvaro {

LocalServer::LocalServer() {
    Deployment& deployment = Deployment::Current();
    if (deployment.LookupUrl.empty()) {
        Log::Guard([&] {
            _gameServer.emplace(DataFolder::Path() / "server");
            deployment.LookupUrl = _gameServer->LookupUrl();
            deployment.LocalServerCaFile = _gameServer->CertificateFile();
        });
    }
    if (deployment.SurveyUrl.empty()) {
        // Guarded apart from the game server, so that a failure of one still lets the other start.
        Log::Guard([&] {
            _survey.emplace(server::WebPage::Survey(Resources::ReadText("Survey/index", ".html")), nullptr);
            deployment.SurveyUrl = _survey->Url();
        });
    }
}

}  // namespace velvaro
