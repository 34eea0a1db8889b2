// Serves one fixed document on loopback: over HTTPS when given credentials, else over HTTP.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "server/Credentials.h"

namespace httplib {
class Server;
}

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
    std::string Url() const { return _origin + _path; }

private:
    std::string _origin;
    std::string _path;
    std::shared_ptr<httplib::Server> _server;
    std::future<void> _stopped;
    std::thread _thread;
};

}  // namespace velvaro::server
