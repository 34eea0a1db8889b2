// The game against a server that the test plays, line by line.
#include <fstream>

#include "engine/core/Strings.h"
#include "net/ConnectionTest.h"
#include "net/Fingerprintjs.h"
#include "server/WebPage.h"

namespace velvaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using namespace std::string_literals;

// The test plays both servers that the game talks to: a lookup page over TLS, which names the
// hosts to try, and a game server, whose lines are written by hand through peer. The lookup has to
// be served before StartConnect, and the game's connection accepted before lines are exchanged.
class Login : public ConnectionTest {
protected:
    void ServeLookup(std::string body) {
        // Replaces any earlier page, so the address has to be set anew each time. The page's
        // certificate is self-signed, and without CaFile the game would refuse it.
        lookup.emplace(server::WebPage::Lookup(std::move(body)), &credentials);
        Deployment::Current().LookupUrl = lookup->Origin();
        Deployment::Current().CaFile = credentials.certificateFile;
    }
    // Each host is tried with both ports before the next host has its turn: "a,b" with ports 1 and
    // 2 gives a:1, a:2, b:1, b:2. Tests that need a single usable candidate pass 0 as the other
    // port.
    void ServeProxies(std::string_view hosts, int port, int port2, std::string_view rest = R"("PKey":"sesame")") {
        ServeLookup(fmt::format(R"({{"PHostX":"{}","PPort":{},"PPort2":{},{}}})", hosts, port, port2, rest));
    }
    void AcceptGame() {
        // Frames have to run meanwhile, since the game gets from the lookup to the connection in
        // them. A failed ASSERT leaves only this helper; a test that must stop there wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(FramesUntil([&] { return peer.HasCaller(); }));
        peer.Accept();
    }
    void Connect() {
        ServeProxies("127.0.0.1", peer.Port(), peer.Port());
        StartManager();
        manager->StartConnect();
        AcceptGame();
        // The first command holds a number that varies, so it is read and dropped. ReadCommand
        // leaves out the leading sequence digit, which ReadFrame keeps.
        peer.ReadCommand();
        ASSERT_EQ(peer.ReadCommand(), "!proxy sesame HELO");
    }
    // Returns once the receive thread has passed the lines on: once it has logged a mark sent after them. After a
    // flood the log leaves marks out until the next second.
    void Deliver(const std::string& lines) {
        // No frame is run here, so the manager acts on the lines only at the next Frames or Await.
        peer.Write(lines + "\n");
        const auto patience = std::chrono::steady_clock::now() + 10s;
        for (bool marked = false; !marked;) {
            // The full stop keeps mark-1 from being found within mark-12.
            const std::string mark = fmt::format("mark-{}.", ++_marks);
            peer.Write(mark + "\n");
            // Just over a second, so that a mark that the log left out is followed by one that
            // falls into a later second.
            const auto again = std::chrono::steady_clock::now() + 1100ms;
            while (!(marked = log.Has(mark)) && std::chrono::steady_clock::now() < again)
                std::this_thread::sleep_for(200us);
            ASSERT_LT(std::chrono::steady_clock::now(), patience) << "the lines were not passed on";
        }
    }
    void PutOnDevice(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((device.Path() / file).parent_path());
        std::ofstream(device.Path() / file) << text << '\n';
    }
    std::string WholeLog() const {
        using enum Log::Level;
        return Join(log.Lines(Info), "\n") + Join(log.Lines(Warning), "\n") + Join(log.Lines(Error), "\n");
    }

    // Declared before the page that is given its address, so that it is destroyed after it.
    const server::Credentials credentials = server::Credentials::LoadOrMake(folder.Path() / "server");
    std::optional<server::WebPage> lookup;
    Peer peer;

private:
    int _marks = 0;
};

TEST_F(Login, SpeaksTheHandshakeAndTheLoginToTheByteAndLogsNoSecret) {
    // A number from an earlier run has to be offered again in the login below.
    StoredSettings::SetInt("SocketData_RID", 77);
    // The flag adds the third line of the handshake, enableRC.
    ServeProxies("127.0.0.1", peer.Port(), 0, R"("PKey":"sesame","enable_proxy_reconnect":1)");
    StartManager();
    manager->StartConnect();
    EXPECT_FALSE(SocketManager::IsWaitingForAnswer()) << "the lookup waits for the machine id";
    AcceptGame();
    EXPECT_THAT(peer.ReadFrame().value(), MatchesRegex("0!i-delimiter [1-9][0-9]{0,8}"));
    EXPECT_EQ(peer.ReadFrame(), "1!proxy sesame HELO");
    EXPECT_EQ(peer.ReadFrame(), "2!enableRC");

    Deliver("CasualGame_connected");
    Frames();
    const std::string uuid = SocketManager::UUID();
    EXPECT_EQ(peer.ReadCommand(), R"(velvaro_login {"machineid":")" + uuid + R"(","rid":77})");
    Deliver(R"(velvaro_login {"success":0,"message":"who is )" + uuid + R"( with s\u0065same"})");
    EXPECT_EQ(Await(), Events{"login false -1"});
    EXPECT_TRUE(log.Has("登入失敗:who is *** with ***"));
    EXPECT_TRUE(log.Has("Socket 送出:!proxy *** HELO"));
    for (const std::string& secret : {uuid, Fingerprintjs::DeviceId(), std::string("sesame"), std::string("s\\u0065")})
        EXPECT_THAT(WholeLog(), Not(HasSubstr(secret)));
}

TEST_F(Login, ReadsRepliesLenientlyButTakesNoSuccessItCannotUse) {
    Connect();
    // 4294967297 is 2^32 + 1 and would pass as record 1 if it were cut to 32 bits. Numbers written
    // as text are accepted, and so is progress that is null or an empty list, but a success
    // without a usable number counts as a failure.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "login false -1"},
        {R"({"rid":5})", "login false -1"},
        {R"({"success":1})", "login false -1"},
        {R"({"success":1,"rid":"soon"})", "login false -1"},
        {R"({"success":1,"rid":4294967297})", "login false -1"},
        {R"({"success":1,"rid":5,"progress":7})", "login false -1"},
        {R"({"success":"1","rid":"6","progress":null})", "login true 6"},
        {R"({"success":1,"rid":7,"progress":[]})", "login true 7"},
        {R"({"success":1,"rid":8,"progress":{"1a":3,"2b":"喵 x"}})", "login true 8 1a=3 2b=喵 x"},
    };
    for (const auto& [reply, expected] : cases) {
        // Every reply needs a login of its own, because a reply that was not asked for is ignored.
        Send("velvaro_login {}");
        Deliver(std::string("velvaro_login ") + reply);
        EXPECT_EQ(Await(), Events{expected}) << reply;
        // What is stored must agree with the event: the fallback -1 as long as no login has
        // succeeded, then the number just given.
        EXPECT_THAT(expected, HasSubstr(fmt::format(" {}", StoredSettings::GetInt("SocketData_RID", -1))));
    }
    EXPECT_TRUE(log.Has("登入失敗:"));
    Deliver(R"(velvaro_login {"success":1,"rid":9})");
    Frames();
    EXPECT_THAT(events, IsEmpty()) << "a reply to no login";
    EXPECT_EQ(StoredSettings::GetInt("SocketData_RID"), 8);

    // The first line lacks a serial and the second is no document; neither may raise an event or
    // keep the two after them from being heard.
    Deliver(R"(velvaro_save_progress {"success":"1"}
velvaro_ad_watch_end ?
velvaro_save_progress {"success":"0","serial":"1"}
velvaro_save_progress {"success":1,"serial":2})");
    Frames();
    EXPECT_THAT(events, ElementsAre("saved false 1", "saved true 2"));
}

TEST_F(Login, FallsOverToTheNextCandidateUntilTheServerHasSpoken) {
    // The first host is blank and port 0 takes no connection, which leaves two usable candidates,
    // both of them this peer.
    ServeProxies(",127.0.0.1,127.0.0.1", 0, peer.Port());
    StartManager();
    manager->StartConnect();
    AcceptGame();
    EXPECT_TRUE(log.Has("ipAddressTask IsFaulted"));
    EXPECT_TRUE(log.Has("TcpClient connect exception"));
    // Hanging up before a word was said sends the game on to the next candidate. After the last
    // one it reports the close.
    peer.HangUp();
    AcceptGame();
    EXPECT_THAT(events, IsEmpty());
    peer.HangUp();
    EXPECT_EQ(Await(), Events{"closed"});
    EXPECT_TRUE(log.Has("OnSocketClosed 且本機沒有RID"));

    manager->StartConnect();
    AcceptGame();
    // Any line makes this the server to stay with, so the hang-up ends the attempt although
    // another candidate is left.
    Deliver("welcome");
    peer.HangUp();
    EXPECT_EQ(Await(), Events{"closed"});
    EXPECT_FALSE(peer.HasCaller());
}

TEST_F(Login, TriesOnlyTheFirstEightCandidatesSoThatTheRetryComesSoon) {
    // The ninth is the one that listens; the rest refuse at once.
    std::string hosts = "127.0.0.2,127.0.0.2,127.0.0.2,127.0.0.2,127.0.0.1";
    // With two ports each, the four hosts ahead of the listening one use up all eight places. The
    // 5000 hosts make 10000 candidates, of which 9992 are dropped.
    for (int host = 5; host < 5000; ++host) hosts += ",127.0.0.2";
    ServeProxies(hosts, peer.Port(), peer.Port());
    StartManager();
    manager->StartConnect();
    const double start = Clock::Time();
    EXPECT_EQ(Await(), Events{"closed"});
    EXPECT_LT(Clock::Time() - start, 1) << "seconds of play";
    EXPECT_FALSE(peer.HasCaller());
    EXPECT_TRUE(log.Has("9992 of the 10000 candidates left out"));
    EXPECT_EQ(std::ranges::count_if(log.Lines(Log::Level::Info),
                                    [](auto& line) { return Contains(line, "TcpClient connect exception"); }),
              8);
    EXPECT_TRUE(log.Has("OnSocketClosed 且本機沒有RID"));
}

// Hosts that take the connection and say nothing cost their seconds of play each, however many the lookup names.
TEST_F(Login, SilentCandidatesBringTheRetryWithinAMinuteAndAHalf) {
    // Neither peer accepts: the system completes the connection by itself, so the game is
    // connected and hears nothing.
    Peer first, second;
    std::string hosts = "127.0.0.1";
    for (int host = 1; host < 100; ++host) hosts += ",127.0.0.1";
    ServeProxies(hosts, first.Port(), second.Port());
    StartManager();
    const double start = Clock::Time();
    manager->StartConnect();
    ASSERT_TRUE(FramesUntil([&] { return first.HasCaller(); }));
    while (events.empty() && Clock::Time() - start < 180) Seconds(1);
    EXPECT_EQ(events, Events{"closed"});
    // The candidates are waited for one after another, so their times add up; the two seconds more
    // allow for the steps of a whole second in which the loop looks.
    EXPECT_LT(Clock::Time() - start, 8 * SocketManager::kAnswerSeconds + 2) << "seconds of play";
    EXPECT_TRUE(log.Has("192 of the 200 candidates left out") && log.Has("OnSocketClosed 且本機沒有RID"));
}

TEST_F(Login, AServerThatStaysSilentIsLeftAfterTenSecondsOfPlay) {
    Peer silent;
    ServeProxies("127.0.0.1", silent.Port(), peer.Port());
    StartManager();
    manager->StartConnect();
    ASSERT_TRUE(FramesUntil([&] { return silent.HasCaller(); }));
    silent.Accept();
    silent.ReadCommand();
    silent.ReadCommand();
    // Nine seconds with a keep-alive in each. If those counted as an answer, the silent host would
    // be kept for good.
    for (int second = 0; second < 9; ++second) {
        Seconds(1);
        silent.Write("_pong 1\n");
    }
    EXPECT_FALSE(peer.HasCaller()) << "the keep-alive is no answer";
    // 9 + 1.1 makes 10.1 seconds, just past the limit.
    Seconds(1.1);
    ASSERT_NO_FATAL_FAILURE(AcceptGame());
    EXPECT_EQ(silent.ReadCommand(), std::nullopt);
    peer.ReadCommand();
    EXPECT_EQ(peer.ReadCommand(), "!proxy sesame HELO");

    Deliver("CasualGame_connected");
    Frames();
    EXPECT_THAT(peer.ReadCommand(), Optional(StartsWith("velvaro_login {")));
    // The login was sent at 0, and the repeated announcement comes at 5. At 9.9 seconds nothing
    // has happened, and at 10.1 the connection is closed; had the announcement restarted the time,
    // it would have lasted until 15.
    Seconds(5);
    Deliver("CasualGame_connected");
    Seconds(4.9);
    EXPECT_THAT(events, IsEmpty());
    Seconds(.2);
    ASSERT_EQ(events, Events{"closed"}) << "an announcement made again is not answered and gives the login no more "
                                           "time, and after the server has spoken, no other host is tried";
    EXPECT_EQ(peer.ReadCommand(), std::nullopt);
    EXPECT_TRUE(log.Has("velvaro_login 逾時") && log.Has("OnSocketClosed 且本機沒有RID"));
    log.Allow("沒有人偵聽 NotifySocketPingPong");
}

// The receive thread reports a close of the connection that the main thread has just given up: once it has, and while
// the game moves on to the next host.
TEST_F(Login, AConnectionThatClosesAsItIsGivenUpIsLeftOnce) {
    // Two hosts with the same port given twice make four candidates, one for each turn of the
    // loop, and all of them reach this peer.
    ServeProxies("127.0.0.1,127.0.0.1", peer.Port(), peer.Port());
    StartManager();
    manager->StartConnect();
    const auto closes = [&] {
        return std::ranges::count_if(log.Lines(Log::Level::Info),
                                     [](auto& line) { return Contains(line, "OnClosed"); });
    };
    for (int candidate = 0; candidate < 4; ++candidate) {
        ASSERT_NO_FATAL_FAILURE(AcceptGame());
        // Counted while the connection is still in use, as the log must not be touched between the
        // two steps below.
        const auto before = closes();
        // Nothing that the receive thread locks as well, the log among it, may come between the give-up and the close:
        // it would order the two for the race detector.
        ASSERT_TRUE(FramesUntil([] { return !SocketBridge::Instance().CanAnswer(); }));
        peer.HangUp();
        // The second report of a connection is not logged: it is given time to come while the game still holds it.
        if (candidate % 2) std::this_thread::sleep_for(100ms);
        EXPECT_EQ(closes(), before + 1);
        EXPECT_THAT(events, IsEmpty());
    }
    EXPECT_EQ(Await(), Events{"closed"});
    // Gives a second report of the last close some frames in which it would wrongly show up as
    // another event.
    Frames(3);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(peer.HasCaller());
    EXPECT_TRUE(log.Has("OnSocketClosed 且本機沒有RID"));
}

TEST_F(Login, TwoErrorsOfOneConnectionCountOnce) {
    Connect();
    // The first line makes the server one that has spoken, otherwise the failure would lead to the
    // second candidate. Each of the two malformed keep-alives is an error by itself, but one event
    // may come of them.
    Deliver("welcome\n_pong x\n_pong y");
    Frames(3);
    EXPECT_EQ(events, Events{"closed"});
    EXPECT_TRUE(log.Has("OnSocketClosed"));
}

TEST_F(Login, ALookupThatCannotBeUsedLeadsToTheRetryOrToLocalPlay) {
    StartManager();
    const auto expectFailure = [&](const char* line) {
        // Each case starts a new attempt on the same manager instead of waiting for its own retry.
        manager->StartConnect();
        EXPECT_EQ(Await(), Events{"no proxy"}) << line;
        EXPECT_TRUE(log.Has(line)) << WholeLog();
        EXPECT_FALSE(peer.HasCaller());
    };
    const auto serveAt = [&](const char* from, const char* to) {
        ServeProxies("127.0.0.1", peer.Port(), 0);
        Deployment::Current().LookupUrl = Replace(lookup->Origin() + "/", from, to);
    };

    // A reader that called itself for each bracket would run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string body :
         {R"({"PKey":"sesame",)", R"({"P\u004bey":"sesame",)",
          R"({"P\u004bey":"sesame","PSKEY":"sesame","PPort":"x","PHostX":"a"})", deep.c_str()}) {
        ServeLookup(body);
        expectFailure("Proxy 解JSON 錯誤");
        EXPECT_THAT(WholeLog(), Not(HasSubstr("sesame"))) << body;
    }
    EXPECT_TRUE(log.Has(R"("PHostX":"a")")) << "the rest of a document is kept";
    ServeLookup("{}");
    expectFailure("no PHostX");
    Deployment::Current().LookupUrl += "/elsewhere";
    expectFailure("404");
    serveAt("https", "http");
    expectFailure("not supported");
    // The same server answers, but its certificate is not made out to this name.
    serveAt("127.0.0.1", "localhost");
    expectFailure("target host name");
    ServeProxies("127.0.0.1", peer.Port(), 0);
    Deployment::Current().CaFile.clear();
    expectFailure("self-signed certificate");
    // The address stays set while nothing listens there any more.
    lookup.reset();
    expectFailure("Failed to connect");
    EXPECT_TRUE(log.Has("GetProxyFailed 且本機沒有RID"));

    // With a record's number stored, the player can go on without a server, so the same failure
    // now leads to "offline" instead of "no proxy".
    SocketManager::SetRID(3);
    manager->StartConnect();
    EXPECT_EQ(Await(), Events{"offline"});

    ServeProxies("127.0.0.1", peer.Port(), 0);
    manager->StartConnect();
    AcceptGame();
    peer.HangUp();
    EXPECT_EQ(Await(), Events{"offline"});
}

TEST_F(Login, AKeyWithALineFeedInjectsNoCommand) {
    // Decoded, the key holds a real line feed. Pasted into the greeting, it would end that line,
    // number 1, and leave a delete with the number 2, just the digit that is due next.
    ServeProxies("127.0.0.1", peer.Port(), 0, R"("PKey":"x HELO\n2velvaro_del_progress")");
    StartManager();
    manager->StartConnect();
    AcceptGame();
    while (const auto frame = peer.ReadFrame()) EXPECT_THAT(*frame, StartsWith("0!i-delimiter"));
    EXPECT_EQ(Await(), Events{"closed"});
    EXPECT_TRUE(log.Has("line feed") && log.Has("OnSocketClosed"));
}

TEST_F(Login, APauseHoldsBothDirectionsAndReplaysEachCommandOnce) {
    Connect();
    const auto reply = [](int serial) {
        return fmt::format(R"(velvaro_save_progress {{"success":"1","serial":"{}"}})", serial);
    };
    // More than may be held, in two parts, so that the answers to either part do not wait together.
    std::string keepAlive;
    // One more than half the bound, so the two parts together exceed it. The keep-alives are
    // answered even in a pause and must not count among the lines held for the main thread.
    for (size_t i = 0; i <= Quillmar::Net::kMaxWaitingLines / 2; ++i) keepAlive += "_pong 1\n";
    for (const int first : {1, 3}) {
        engine->SetPaused(true);
        Send("held 1");
        Send("held 2");
        Deliver(reply(first) + "\n" + keepAlive + "_pong 1");
        Deliver(keepAlive + reply(first + 1));
        Frames();
        EXPECT_THAT(events, IsEmpty());
        // first / 2 is 0 in the first round and 1 in the second: the one sending seen there
        // belongs to the round before, so nothing went out during this pause.
        EXPECT_EQ(std::ranges::count(log.Lines(Log::Level::Info), "Socket 送出:held 1"), first / 2);

        engine->SetPaused(false);
        Send("fresh");
        EXPECT_EQ(Await(2), (Events{fmt::format("saved true {}", first), fmt::format("saved true {}", first + 1)}));
        // The held commands go first and in their order, ahead of the one sent after the pause.
        for (const char* sent : {"held 1", "held 2", "fresh"}) EXPECT_EQ(peer.ReadCommand(), sent);
    }
    log.Allow("沒有人偵聽 NotifySocketPingPong");
}

// Commands wait while the game is paused, and between two frames, however long a frame takes.
TEST_F(Login, AFloodWhilePausedOrBetweenFramesEndsTheConnectionAndPlayGoesOn) {
    const auto times = [](const std::string& line, size_t count) {
        std::string lines;
        for (size_t i = 0; i < count; ++i) lines += line + "\n";
        return lines;
    };
    const std::string command = "velvaro_ad_watch_end {}";
    // What is held of a line is its key and its value; these fill the bound to the byte.
    const std::string key = "velvaro_save_progress";
    // The space between key and value is not held, so each such line takes exactly a 512th of the
    // bound.
    const std::string large = key + " " + std::string(Quillmar::Net::kMaxWaitingBytes / 512 - key.size(), 'x');
    // The flag tells whether the flood ends the connection. Lines and bytes each have a bound that
    // may be reached but not passed: 511 large lines and one with a further x are a single byte
    // over.
    const std::pair<std::string, bool> floods[] = {
        {times(command, Quillmar::Net::kMaxWaitingLines), false},
        {times(large, 512), false},
        {times(command, Quillmar::Net::kMaxWaitingLines + 1), true},
        {times(command, 100'000), true},
        {times(large, 511) + large + "x\n", true},
        {times(key + " " + std::string(1 << 16, 'x'), 512), true},
    };
    const auto warnings = [&] {
        return std::ranges::count_if(log.Lines(Log::Level::Warning),
                                     [](auto& line) { return Contains(line, "than can be held"); });
    };
    int ended = 0;
    for (const bool paused : {true, false}) {
        for (const auto& [flood, ends] : floods) {
            Relaunch();
            Connect();
            Deliver("CasualGame_connected");
            Frames();
            engine->SetPaused(paused);
            if (!ends) {
                // Deliver adds a line feed of its own, so the last one is taken off lest a blank
                // line follow.
                Deliver(flood.substr(0, flood.size() - 1));
                engine->SetPaused(false);
                Frames();
                Deliver(R"(velvaro_save_progress {"success":"1","serial":"1"})");
                EXPECT_EQ(Await(), Events{"saved true 1"}) << "held to the bound, the connection stays";
                EXPECT_EQ(warnings(), ended);
                continue;
            }
            // Deliver cannot be used here: its mark would never be passed on by a connection that
            // has been dropped.
            peer.Write(flood);
            if (paused) {
                const auto patience = std::chrono::steady_clock::now() + 1min;
                // Reading ends when the game hangs up, which has to happen during the pause,
                // without a frame.
                while (peer.ReadFrame() && std::chrono::steady_clock::now() < patience) {
                }
                EXPECT_LT(std::chrono::steady_clock::now(), patience) << "hung up while paused";
                engine->SetPaused(false);
            } else {
                // No frame runs while this waits, so the lines pile up as they would during one
                // long frame.
                EXPECT_TRUE(Eventually([&] { return warnings() > ended; }));
                EXPECT_TRUE(log.Has("between two frames"));
            }
            EXPECT_EQ(Await(), Events{"closed"});
            // One warning for each connection that was ended, not one for each line past the
            // bound.
            EXPECT_EQ(warnings(), ++ended);
            EXPECT_TRUE(log.Has("OnSocketClosed"));
        }
    }
}

// A paused game takes no frame until it resumes, but its connection still reads.
TEST_F(Login, AServerThatFloodsTheKeepAliveAndReadsNothingIsLeftAndPlayGoesOn) {
    const auto overflows = [&] {
        return std::ranges::count_if(log.Lines(Log::Level::Info),
                                     [](auto& line) { return Contains(line, "more waiting to be sent"); });
    };
    std::string flood;
    // 8192 lines of 8 bytes make 64 KiB a write. The game owes an answer to every line, and since
    // the test reads none, the answers pile up on the game's side.
    for (int line = 0; line < 8192; ++line) flood += "_pong 1\n";
    for (const bool paused : {false, true}) {
        Relaunch();
        Connect();
        Deliver("CasualGame_connected");
        Frames();
        EXPECT_THAT(peer.ReadCommand(), Optional(StartsWith("velvaro_login {")));
        Deliver(R"(velvaro_login {"success":1,"rid":5})");
        EXPECT_EQ(Await(), Events{"login true 5"});

        const auto before = overflows();
        engine->SetPaused(paused);
        const auto patience = std::chrono::steady_clock::now() + 1min;
        size_t written = 0;
        // Besides the expected overflow, a minute or a GiB written ends the loop, so a game
        // without a bound fails the test instead of filling the memory.
        while (events.empty() && overflows() == before && std::chrono::steady_clock::now() < patience &&
               written < (size_t{1} << 30)) {
            peer.Write(flood);
            written += flood.size();
            if (!paused) Frames();
        }
        engine->SetPaused(false);
        // Record 5 is known from the login, so losing the connection lets play go on offline.
        EXPECT_EQ(Await(), Events{"offline"}) << "after " << written << " bytes of _pong";
        EXPECT_EQ(overflows(), before + 1);
    }
    log.Has("沒有人偵聽 NotifySocketPingPong");
}

// After the login, what a server sends again and again costs neither the log, the store nor analytics: an announcement
// is answered once and a login reply is heard only when a login was asked for. Nor does a paused game, which drops a
// failed connection only when it resumes, log each line that it cannot handle.
TEST_F(Login, ALoggedInServerCannotMakeTheGameWriteForEachLineItSends) {
    const auto count = [&](Log::Level level, std::string_view text) {
        return std::ranges::count_if(log.Lines(level), [&](auto& line) { return Contains(line, text); });
    };
    const auto times = [](const std::string& lines, int count) {
        std::string flood;
        for (int i = 0; i < count; ++i) flood += lines;
        return flood;
    };
    Connect();
    int loggedIn = 0;
    manager->OnLoggedIn.Connect(manager, [&] { ++loggedIn; });
    Deliver("CasualGame_connected");
    Frames();
    EXPECT_THAT(peer.ReadCommand(), Optional(StartsWith("velvaro_login {")));
    Deliver(R"(velvaro_login {"success":1,"rid":5})");
    EXPECT_EQ(Await(), Events{"login true 5"});

    Deliver(times("CasualGame_connected\nvelvaro_login {\"success\":0,\"message\":\"no\"}\n"
                  "velvaro_login {\"success\":1,\"rid\":9}\n",
                  300) +
            "velvaro_ad_watch_end");
    // The closing command has no document and stands last, so that the frames below also pass a
    // line the game cannot use.
    Frames(3);
    EXPECT_EQ(events.size(), 0);
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(SocketManager::RID(), 5);
    EXPECT_EQ(count(Log::Level::Error, "登入失敗"), 0);
    Send("velvaro_save_progress {}");
    // Commands are sent in order, so a login provoked by the flood would have been read before
    // this one.
    EXPECT_EQ(peer.ReadCommand(), "velvaro_save_progress {}") << "no login was asked for again";

    engine->SetPaused(true);
    // The first broken keep-alive already fails the connection; the thousands after it must leave
    // no further line in the log.
    Deliver(times("_pong x\n", 10'000) + "_pong y");
    EXPECT_EQ(count(Log::Level::Info, "OnClosed"), 1);
    engine->SetPaused(false);
    EXPECT_EQ(Await(), Events{"offline"});
}

TEST_F(Login, ReceivedControlCharactersReachTheLogEscaped) {
    Connect();
    // The suffix s makes a string that keeps the zero byte in its middle. The bytes c2 9b are the
    // UTF-8 form of U+009B, a control character that a check of single ASCII bytes would miss.
    Deliver("evil \x1b[2J\0\x7f\xc2\x9b end\r"s);
    Send("velvaro_login {}");
    // This escape turns into a control character only when the document is decoded, so the message
    // has to be escaped again before it is logged.
    Deliver(R"(velvaro_login {"success":0,"message":"\u001b[31mred"})");
    Deliver("velvaro_ad_watch_end " + std::string(100'000, '[') + std::string(100'000, ']'));
    Frames();
    EXPECT_TRUE(log.Has("Socket 收到:velvaro_ad_watch_end ***")) << "a document too deep to read is masked whole";
    EXPECT_TRUE(log.Has(R"(Socket 收到:evil \x1b[2J\x00\x7f\u009b end\r)")) << WholeLog();
    EXPECT_TRUE(log.Has(R"(登入失敗:\x1b[31mred)")) << WholeLog();
    for (const char control : {'\x1b', '\0', '\r', '\x7f'})
        EXPECT_THAT(WholeLog(), Not(HasSubstr(std::string(1, control))));
    EXPECT_THAT(WholeLog(), Not(HasSubstr("\xc2\x9b")));
}

TEST_F(Login, ADeleteThatWasNotAskedForDeletesNothing) {
    Connect();
    StoredSettings::SetInt("Velvaro_Money", 5);
    // The reply claims success, but without a request it may neither wipe the store nor make the
    // game quit.
    Deliver(R"(velvaro_del_progress {"success":1})");
    Frames();
    EXPECT_EQ(StoredSettings::GetInt("Velvaro_Money"), 5);
    EXPECT_FALSE(engine->IsQuitRequested());
}

TEST_F(Login, QuittingWaitsNeitherForALookupNorForASilentPeer) {
    const auto expectQuickQuit = [&] {
        // Makes sure that something is still under way; otherwise a quick quit would prove
        // nothing.
        EXPECT_TRUE(SocketManager::IsWaitingForAnswer());
        const auto start = std::chrono::steady_clock::now();
        engine->Quit();
        EXPECT_FALSE(SocketManager::IsWaitingForAnswer());
        Relaunch();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    };
    Connect();
    // The peer does not read these 8 MiB, which are more than the connection takes in at once, so
    // the quit comes in the middle of sending.
    Send(std::string(8 << 20, 'x'));
    expectQuickQuit();

    // The peer accepts the connection but never answers the TLS greeting, which leaves the lookup
    // hanging.
    Deployment::Current().LookupUrl = fmt::format("https://127.0.0.1:{}", peer.Port());
    StartManager();
    manager->StartConnect();
    AcceptGame();
    expectQuickQuit();
}

TEST_F(Login, AnActionMayQueueAnotherAndAFailingOneEndsOnlyThatFrame) {
    StartManager();
    // The inner action is queued behind the failing one. The exception ends the first frame's work
    // before its turn, and the second frame still has to run it.
    manager->QueueOnMainThread([&] { manager->QueueOnMainThread([&] { events.push_back("inner"); }); });
    manager->QueueOnMainThread([] { throw std::runtime_error("broken handler"); });
    Frames();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(log.Has("broken handler"));
    Frames();
    EXPECT_EQ(events, Events{"inner"});
}

TEST_F(Login, TheMachineIdComesFromTheBestSourceAndOutlastsAWipe) {
    // The MD5 of "abc" has 4fb0 and d696 in its middle. Setting the version to 3 turns the first
    // into 3fb0, and setting the variant bits turns d6 into 96.
    EXPECT_EQ(SocketManager::NameUUIDFromBytes("abc"), "90015098-3cd2-3fb0-9696-3f7d28e17f72");
    const auto derive = [&] {
        // Wiped before the relaunch, so that the id has to be derived anew and cannot be read back
        // from the store.
        StoredSettings::DeleteAll();
        Relaunch();
        StartManager();
        Seconds(.2);
        EXPECT_EQ(StoredSettings::GetString("SocketData_UUID"), SocketManager::UUID());
        return SocketManager::UUID();
    };

    const std::string fromNoIdOfTheDevice = derive();
    // Even without any id of the device the result must repeat, which a random one would not.
    EXPECT_EQ(derive(), fromNoIdOfTheDevice);

    const std::string systemId(32, 'e');
    PutOnDevice("etc/machine-id", systemId);
    // This address is a placeholder rather than one of real hardware, so the system's id is used
    // in its stead.
    PutOnDevice("sys/class/net/wlan0/address", "02:00:00:00:00:00");
    const std::string fromSystemId = derive();
    EXPECT_NE(fromSystemId, fromNoIdOfTheDevice);
    EXPECT_EQ(derive(), fromSystemId);
    EXPECT_EQ(SocketManager::UUID_TYPE(), "FINGERPRINT");
    // The stored form has 64 characters and must not give away the id that it was made from.
    EXPECT_THAT(StoredSettings::GetString("Fingerprintjs_DeviceId"), AllOf(SizeIs(64), Not(HasSubstr(systemId))));

    PutOnDevice("sys/class/net/wlan0/address", "a4:5e:60:0b:cd:ef");
    // The real address now takes precedence, although the system's id is still there.
    const std::string fromAddress = derive();
    EXPECT_NE(fromAddress, SocketManager::NameUUIDFromBytes("A4:5E:60:0B:CD:EF")) << "the whole network could make it";
    EXPECT_EQ(derive(), fromAddress);
    EXPECT_EQ(SocketManager::UUID_TYPE(), "MAC");
    EXPECT_THAT(WholeLog(), Not(HasSubstr("A4:5E")));
}

}  // namespace
}  // namespace velvaro
