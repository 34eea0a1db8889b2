// The server program, allowed few open files, under hundreds of callers that connect and then say next to nothing.
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/storage/SavedPrefsEx.h"
#include "engine/core/Build.h"
#include "engine/core/Strings.h"
#include "net/ConnectionTest.h"
#include "platform/HttpRequest.h"

namespace velvaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using std::chrono::milliseconds;
namespace fs = std::filesystem;

constexpr rlim_t kFileLimit = 512;
constexpr int kCallersPerPort = 200;
// What a silent caller says, if anything, in turn: the head of a TLS greeting that never comes whole, a whole line and
// then half of one.
constexpr std::string_view kLookupCallers[] = {"", "\x16\x03\x01\x02\x00\x01"};
constexpr std::string_view kGameCallers[] = {"", "0!i-delimiter 7\n0!pro"};

// A connection to loopback that the test opens and leaves as it is.
class Caller {
public:
    Caller(int port, std::string_view says) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // A server that accepts nobody would keep a plain connect waiting for minutes.
        const timeval patience{1, 0};
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            send(_socket, says.data(), says.size(), MSG_NOSIGNAL);
    }
    Caller(Caller&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    Caller& operator=(Caller&&) = delete;
    ~Caller() {
        if (_socket >= 0) close(_socket);
    }

    bool IsHungUp() const {
        pollfd wanted{_socket, POLLIN};
        char byte = 0;
        return poll(&wanted, 1, 0) == 1 && recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

private:
    int _socket;
};

size_t HungUp(const std::vector<Caller>& callers) {
    return std::ranges::count_if(callers, &Caller::IsHungUp);
}

// velvaro-server in a child process that may open no more than kFileLimit files.
class ServerProgram {
public:
    explicit ServerProgram(const fs::path& folder)
        : _output(popen(fmt::format("ulimit -n {}; echo $$; exec '{}/bin/velvaro-server' '{}'", kFileLimit,
                                    Build::OutputFolder().string(), folder.string())
                            .c_str(),
                        "re")) {
        if (std::fscanf(_output, "%d ", &_pid) != 1) throw std::runtime_error("the server did not start");
        for (char line[4096]; std::fgets(line, sizeof line, _output);) {
            const std::string_view text = std::string_view(line).substr(0, std::strcspn(line, "\n"));
            const auto value = [&](std::string_view name) { return std::string(text.substr(name.size() + 1)); };
            if (text.starts_with("VELVARO_LOOKUP_URL")) lookupUrl = value("VELVARO_LOOKUP_URL");
            if (text.starts_with("VELVARO_CA_FILE")) caFile = value("VELVARO_CA_FILE");
            if (text.starts_with("VELVARO_SURVEY_URL")) return;
        }
        throw std::runtime_error("the server said nothing");
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;
    ~ServerProgram() {
        kill(_pid, SIGTERM);
        pclose(_output);
    }

    int OpenFiles() const {
        const auto files = fs::directory_iterator(fmt::format("/proc/{}/fd", _pid));
        return static_cast<int>(std::distance(begin(files), end(files)));
    }
    milliseconds ProcessorTime() const {
        std::ifstream file(fmt::format("/proc/{}/stat", _pid));
        const std::string stat{std::istreambuf_iterator<char>(file), {}};
        // The fields after the program's name, which is in brackets: from the state on, user time is the twelfth.
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        std::string skipped;
        for (int field = 0; field < 11; ++field) fields >> skipped;
        long user = 0, system = 0;
        fields >> user >> system;
        return milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK));
    }
    // As when the rest of the process has taken what the server would open next.
    void LimitFiles(rlim_t most) const {
        const rlimit limit{most, kFileLimit};
        prlimit(_pid, RLIMIT_NOFILE, &limit, nullptr);
    }

    std::string lookupUrl;
    std::string caFile;

private:
    FILE* _output;
    int _pid = 0;
};

class Crowd : public ConnectionTest {
protected:
    Crowd() {
        // The test holds the callers' ends and more.
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 4 * kFileLimit);
        setrlimit(RLIMIT_NOFILE, &limit);
        PointAtServer();
    }
    void PointAtServer() {
        Deployment::Current().LookupUrl = server.lookupUrl;
        Deployment::Current().CaFile = server.caFile;
    }
    void Launch() {
        Relaunch();
        PointAtServer();
        StartManager();
        Scene().AddChild("SavedPrefsEx").Add<SavedPrefsEx>();
        manager->StartConnect();
    }
    int LookupPort() const { return std::stoi(Split(server.lookupUrl, ':').back()); }
    int GamePort() {
        HttpRequest request(server.lookupUrl + "/casualGame/api/server/getVelvaroProxy?rand=1", 5s,
                            HttpRequest::Schemes::HttpsOnly);
        Task<HttpResponse> response = request.Response();
        EXPECT_TRUE(FramesUntil([&] { return response.IsDone(); }));
        return nlohmann::json::parse(response.Result().body, nullptr, false).value("PPort", 0);
    }
    // While nothing happens but the callers' waiting.
    milliseconds IdleProcessorTime() const {
        const milliseconds before = server.ProcessorTime();
        std::this_thread::sleep_for(2s);
        return server.ProcessorTime() - before;
    }

    ServerProgram server{folder.Path() / "server"};
};

TEST_F(Crowd, HundredsOfSilentCallersLeaveAPlayerRoomAndTheServerAtRest) {
    const int gamePort = GamePort();
    std::vector<Caller> lookupCallers, gameCallers;
    const int files = server.OpenFiles();
    for (int caller = 0; caller < kCallersPerPort; ++caller) {
        lookupCallers.emplace_back(LookupPort(), kLookupCallers[caller % std::size(kLookupCallers)]);
        gameCallers.emplace_back(gamePort, kGameCallers[caller % std::size(kGameCallers)]);
    }
    EXPECT_TRUE(Eventually([&] { return server.OpenFiles() >= files + 2 * kCallersPerPort; })) << server.OpenFiles();

    const auto start = std::chrono::steady_clock::now();
    Launch();
    EXPECT_EQ(Await(), Events{"login true 1"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);

    // More than the process could ever hold, even once the lookup's callers are gone: those past what the server takes
    // are closed at once.
    std::vector<Caller> late;
    for (rlim_t caller = 0; caller < kFileLimit; ++caller) late.emplace_back(gamePort, "");
    const auto crowded = std::chrono::steady_clock::now();
    EXPECT_TRUE(Eventually([&] { return HungUp(late) > 0; }));
    EXPECT_LT(std::chrono::steady_clock::now() - crowded, 1s);
    EXPECT_LT(IdleProcessorTime(), 50ms);
    EXPECT_LT(server.OpenFiles(), kFileLimit);

    // With no file left to accept them with, newcomers wait, and the server waits with them.
    server.LimitFiles(3);
    for (int caller = 0; caller < 20; ++caller) late.emplace_back(gamePort, "");
    EXPECT_LT(IdleProcessorTime(), 50ms);
    server.LimitFiles(kFileLimit);

    Send(R"(velvaro_save_progress {"1Money":"10","serial":"1"})");
    EXPECT_EQ(Await(), Events{"saved true 1"});
    EXPECT_TRUE(Eventually([&] { return HungUp(lookupCallers) == lookupCallers.size(); }))
        << HungUp(lookupCallers) << " of the lookup's callers were let go";
    EXPECT_EQ(HungUp(gameCallers), 0u) << "a game's connection may idle longer than a lookup's";

    // The port that paused takes callers again, and gives back what was stored amid the crowd.
    late.clear();
    Launch();
    EXPECT_EQ(Await(), Events{"login true 1 1Money=10"});
}

}  // namespace
}  // namespace velvaro
