// Serves one fixed document on loopback, one request to a connection: over HTTPS when given credentials, else over
// HTTP. A request is answered within a few seconds of its connection or not at all.
#pragma once

#include <memory>
#include <string>

#include "server/Credentials.h"

namespace velvaro::server {

class WebPage {
public:
    struct Document {
        std::string path;
        std::string type;
        std::string body;
    };

    static Document Lookup(std::string json) {
        return {"/casualGame/api/server/getVelvaroProxy", "application/json", std::move(json)};
    }
    static Document Survey(std::string html) { return {"/survay/", "text/html; charset=utf-8", std::move(html)}; }

    // Port 0 takes a free one. Throws when it cannot listen.
    WebPage(Document document, const Credentials* credentials, int port = 0);
    ~WebPage();

    // The scheme, host and port.
    const std::string& Origin() const { return _origin; }
    std::string Url() const;

private:
    struct Site;

    std::unique_ptr<Site> _site;
    std::string _origin;
};

}  // namespace velvaro::server
