#include "server/WebPage.h"

#include <httplib.h>

namespace velvaro::server {
namespace {

using namespace std::chrono_literals;

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kWorkers = 4;
constexpr auto kStartPoll = 100us;
constexpr auto kStopPatience = 200ms;

std::shared_ptr<httplib::Server> MakeServer(const Credentials* credentials) {
    if (!credentials) return std::make_shared<httplib::Server>();
    return std::make_shared<httplib::SSLServer>(credentials->certificateFile.c_str(),
                                                credentials->privateKeyFile.c_str());
}

// The library's own choice would let a second server share the port.
void SetListeningOptions(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

WebPage::WebPage(Document document, const Credentials* credentials, int port)
    : _path(document.path), _server(MakeServer(credentials)) {
    if (!_server->is_valid()) throw std::runtime_error("The server's certificate or its key is damaged");
    _server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    _server->set_socket_options(SetListeningOptions).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    _server->set_payload_max_length(0);
    _server->Get(_path, [document = std::move(document)](const httplib::Request&, httplib::Response& response) {
        response.set_header("Cache-Control", "no-store");
        response.set_content(document.body, document.type);
    });

    const int bound = port == 0 ? _server->bind_to_any_port(kLoopback) : _server->bind_to_port(kLoopback, port) * port;
    if (bound <= 0) throw std::runtime_error("The server cannot listen on port " + std::to_string(port));
    _origin = std::string(credentials ? "https://" : "http://") + kLoopback + ":" + std::to_string(bound);

    std::packaged_task<void()> listen([server = _server] { server->listen_after_bind(); });
    _stopped = listen.get_future();
    _thread = std::thread(std::move(listen));
    // A server that is not yet running would miss the call to stop.
    while (!_server->is_running() && _stopped.wait_for(kStartPoll) == std::future_status::timeout) continue;
}

WebPage::~WebPage() {
    _server->stop();
    // A client that connects and says nothing holds a worker for seconds. The thread owns all that it needs.
    _stopped.wait_for(kStopPatience) == std::future_status::ready ? _thread.join() : _thread.detach();
}

}  // namespace velvaro::server
