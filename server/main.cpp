// Runs the local server alone, until it is interrupted, and prints the settings that point a game at it.
#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>
#include <vector>

#include "server/GameServer.h"

namespace {

using namespace velvaro::server;

constexpr char kUsage[] = "usage: velvaro-server FOLDER [LOOKUP_PORT [PROXY_PORT [SURVEY_PORT]]]";

// One that is not given is 0, for a free port.
int Port(const std::vector<std::string_view>& arguments, size_t index) {
    if (index >= arguments.size()) return 0;
    const std::string_view text = arguments[index];
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc{} || end != text.end()) throw std::invalid_argument(kUsage);
    return port;
}

std::string SurveyPage() {
    std::ifstream file(VELVARO_SURVEY_PAGE);
    if (!file) throw std::runtime_error(VELVARO_SURVEY_PAGE " cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.size() > 4 || arguments[0].starts_with('-')) throw std::invalid_argument(kUsage);

    // Blocked before any thread starts, so that they come to this one alone.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const GameServer server(std::filesystem::absolute(arguments[0]), Port(arguments, 1), Port(arguments, 2));
    const WebPage survey(WebPage::Survey(SurveyPage()), nullptr, Port(arguments, 3));
    std::cout << "VELVARO_LOOKUP_URL=" << server.LookupUrl()
              << "\nVELVARO_CA_FILE=" << server.CertificateFile().string() << "\nVELVARO_SURVEY_URL=" << survey.Url()
              << std::endl;

    int received = 0;
    return sigwait(&signals, &received);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
