/*
 * Runs the client side of the line protocol over real loopback TCP, with the test as the far end,
 * and checks the message cipher on its own. Socket callbacks turn each received line and each
 * closing into a string in one list guarded by a mutex. A test calls Open, acts through the peer
 * or the socket, then drains the list with Take. The keep-alive and the log limits read a clock
 * that the test sets, so their thresholds are crossed without sleeping.
 */
#include "net/EventManager.h"
#include "net/Peer.h"
#include "net/QMCrypto.h"
#include "net/QMSocket.h"
#include "net/TCPConnectHandler.h"
#include "platform/Deployment.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using namespace Quillmar::Net;
using namespace testing;
using Quillmar::Tools::EventManager;

// A clock that the test moves while the socket's threads read it.
struct SharedTime : TimeSource {
    explicit SharedTime(const std::atomic<int64_t>& milliseconds) : now(milliseconds) {}
    // Divides as a double so that single milliseconds survive: 1'001'001 gives 1001.001, and the
    // keep-alive test has to tell 1000 ms from 1001.
    double SteadySeconds() const override { return static_cast<double>(now) / 1000; }
    UtcTime Utc() const override { return UtcTime(std::chrono::milliseconds(now)); }
    // A reference, so that the next read sees what the test stored. The atomic must outlive the
    // socket that owns this clock.
    const std::atomic<int64_t>& now;
};

class Transport : public EngineTest {
protected:
    Transport() {
        socket.OnReceived.Add(this, [this](auto& key, auto& value) { Note(key + "|" + value); });
        socket.OnClosed.Add(this, [this](auto& reason) { Note("closed: " + reason); });
    }

    void Open() {
        // Connect comes first, because Accept throws when no connection arrives. The wait
        // afterwards is needed because the peer may have the connection before the socket counts
        // itself open.
        socket.Connect("127.0.0.1", peer.Port(), false);
        peer.Accept();
        ASSERT_TRUE(Eventually([&] { return socket.IsOpen(); }));
    }
    void Note(std::string event) {
        const std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }
    // What has happened since the last call, once it is that much.
    std::vector<std::string> Take(size_t count) {
        // The answer is dropped: after ten seconds Take returns what there is, and the caller's
        // matcher shows the difference. The lock is held for one look at a time, or Note could
        // never add the awaited event.
        Eventually([&] {
            const std::lock_guard lock(mutex);
            return events.size() >= count;
        });
        const std::lock_guard lock(mutex);
        // Leaves an empty list, so the next call counts from zero. More than count events may come
        // back, which lets exact matchers catch surplus ones.
        return std::exchange(events, {});
    }

    std::mutex mutex;
    std::vector<std::string> events;
    // At zero no ping is due.
    std::atomic<int64_t> now = 0;
    Peer peer;
    // Declared last and so destroyed first: its callbacks use the mutex and the list, and its
    // clock reads now.
    QMSocket socket{{}, std::make_unique<SharedTime>(now)};
};

TEST_F(Transport, DeliversSplitJoinedAndGarbageLinesInOrder) {
    Open();
    // Ends inside a three-byte character: E8 B2 goes out here and 93 with the next write, so 貓 is
    // whole only if bytes are kept until the line ends. Key and value part at the first space, but
    // a leading space parts nothing.
    peer.Write("a b c\n\n leading blank\ncr 1\r\nhalf \xE8\xB2");
    EXPECT_THAT(Take(4), ElementsAre("a|b c", "|", " leading blank|", "cr|1\r"));

    const std::string longValue(100'000, 'x');
    // FF is not UTF-8 and arrives as U+FFFD. The line "_pong soon" raises OnClosed, yet reading
    // goes on and "after" is still delivered.
    peer.Write("\x93\nbad \xFF\nlong " + longValue + "\n_pong soon\nafter\n");
    EXPECT_THAT(Take(5), ElementsAre("half|貓", "bad|\uFFFD", "long|" + longValue, StartsWith("closed"), "after|"));
    EXPECT_TRUE(socket.IsOpen());
}

TEST_F(Transport, FramesOfManyThreadsArriveWholeWithTheirDigitsInOrder) {
    Open();
    // A refused command must use up no digit, since the first frame read below has to carry 0.
    EXPECT_FALSE(socket.SendCommand("two\nlines"));
    EXPECT_TRUE(log.Has("line feed"));

    constexpr int kEach = 100;
    const auto send = [this](char letter) {
        for (int i = 0; i < kEach; ++i) socket.SendCommand(std::string(2000, letter));
    };
    const std::jthread first(send, 'a'), second(send, 'b'), third(send, 'c');
    for (int i = 0; i < 3 * kEach; ++i) {
        const std::string frame = peer.ReadFrame().value();
        // Rebuilds the frame from its position and its last letter, so mixed letters, a lost byte
        // or a digit out of turn all fail. The eleventh frame, i = 10, starts with 0 again.
        ASSERT_EQ(frame, std::to_string(i % 10) + std::string(2000, frame.back()));
    }
}

TEST_F(Transport, AnEarlySendGoesOutWithTheFirstOneThatFindsTheConnectionOpen) {
    TCPConnectHandler handler;
    handler.Closed.Add(this, [this](ISocket&, int code, auto& reason) { Note(fmt::format("{} {}", code, reason)); });
    handler.Send("early");
    // Closing before there is a connection neither drops the waiting frame nor reports anything:
    // the list at the end holds one closing only.
    handler.CloseImmediately();
    handler.Connect("127.0.0.1", peer.Port());
    peer.Accept();
    ASSERT_TRUE(Eventually([&] { return handler.State() == ConnectionState::Connected; }));
    handler.Send("late");
    EXPECT_EQ(peer.ReadFrame(), "0early");
    EXPECT_EQ(peer.ReadFrame(), "1late");

    handler.CloseImmediately();
    EXPECT_EQ(peer.ReadFrame(), std::nullopt);
    EXPECT_THAT(Take(1), ElementsAre("3978 自行中斷連線"));
}

TEST_F(Transport, WhatWaitsToBeSentIsBoundedInLinesAndBytes) {
    // A frame costs its text, its digit and its line end. Until the connection is open, all of them wait.
    const struct {
        size_t frames;
        size_t textSize;
        bool fails;
    } cases[] = {
        {kMaxWaitingLines, 1, false},
        {kMaxWaitingLines + 1, 1, true},
        {2, kMaxWaitingBytes / 2 - 2, false},
        {2, kMaxWaitingBytes / 2 - 1, true},
    };
    for (const auto& [frames, textSize, fails] : cases) {
        TCPConnectHandler handler;
        handler.ErrorOccurred.Add(this, [this](ISocket&, auto& error) { Note(error.what()); });
        const std::string text(textSize, 'x');
        // Holds the last frame back. In the failing cases it is the one that goes over; in the
        // others it is sent once connected. With text of half the byte limit less 2, each frame
        // costs that half and two still fit; one more character each is too much.
        for (size_t frame = 1; frame < frames; ++frame) handler.Send(text);
        if (fails) {
            handler.Send(text);
            EXPECT_THAT(Take(1), ElementsAre(HasSubstr("more waiting to be sent"))) << frames << " of " << textSize;
            continue;
        }
        handler.Connect("127.0.0.1", peer.Port());
        peer.Accept();
        ASSERT_TRUE(Eventually([&] { return handler.State() == ConnectionState::Connected; }));
        handler.Send(text);
        // The size counts the digit but not the line end.
        for (size_t frame = 0; frame < frames; ++frame) ASSERT_THAT(peer.ReadFrame(), Optional(SizeIs(textSize + 1)));
        EXPECT_THAT(Take(0), IsEmpty());
    }
}

TEST_F(Transport, ReportsAHangUpWithoutAWriteAndSurvivesSendingAfterIt) {
    Open();
    peer.HangUp();
    EXPECT_THAT(Take(1), ElementsAre(StartsWith("closed")));
    EXPECT_FALSE(socket.IsOpen());
    socket.SendCommand("too late");
}

TEST_F(Transport, AnEndlessLineEndsTheConnection) {
    Open();
    // One byte over the limit and no line feed, so the reader must give up on the length alone.
    peer.Write(std::string(TCPConnectHandler::MaxLineSize + 1, 'x'));
    EXPECT_THAT(Take(1), ElementsAre(HasSubstr("over 16 MiB")));
    EXPECT_FALSE(socket.IsOpen());
}

TEST_F(Transport, KeepAliveAnswersWithTheRoundTripAndGivesEachNoticeOnce) {
    for (const char* name : {"NotifySocketPingPongLag", "NotifySocketPingPongTimeout"})
        EventManager::AddListener(name, this, [this, name] { Note(name); });
    Open();
    // Jumps 1000 seconds ahead, which makes a ping due. It is also the moment from which the round
    // trips below are counted.
    now = 1'000'000;
    EXPECT_EQ(peer.ReadFrame(), "0_ping") << "the timer pings by itself";

    // The steps build on each other. 1000 ms is still no lag and 1001 is; 9000 repeats no lag
    // notice, 9001 is a timeout, and 9500 repeats neither.
    const struct {
        int roundTrip;
        std::vector<std::string> events;
    } steps[] = {
        {1000, {"_pong|7 8"}}, {1001, {"NotifySocketPingPongLag", "_pong|7 8"}},
        {9000, {"_pong|7 8"}}, {9001, {"NotifySocketPingPongTimeout", "_pong|7 8"}},
        {9500, {"_pong|7 8"}},
    };
    for (const auto& [roundTrip, expected] : steps) {
        // The clock moves before the answer is written, because the round trip is taken when the
        // answer is read.
        now = 1'000'000 + roundTrip;
        peer.Write("_pong 7 8\n");
        EXPECT_EQ(peer.ReadFrame()->substr(1), fmt::format("_PONG {} 0", roundTrip));
        EXPECT_EQ(Take(expected.size()), expected);
    }
    EXPECT_EQ(socket.PingPongHandler().PingpongMS(), 9500);
    EXPECT_THAT(log.Lines(Log::Level::Info), Each(Not(HasSubstr("_"))));
}

TEST_F(Transport, AFloodCostsTheLogTwentyLinesASecondAndOneThatSaysWhatWasLeftOut) {
    const auto traffic = [&] {
        std::vector<std::string> lines;
        for (const auto level : {Log::Level::Info, Log::Level::Warning}) {
            for (const std::string& line : log.Lines(level))
                if (line.starts_with("Socket ")) lines.push_back(line);
        }
        // The log is not emptied between calls, so the sizes expected below are running totals.
        return lines;
    };
    Open();
    std::string flood;
    for (int line = 0; line < 10'000; ++line) flood += fmt::format("line {}\n", line);
    peer.Write(flood);
    Take(10'000);
    // The clock has stood still, so all 10'000 lines fall into one second and only the first ones
    // are logged.
    EXPECT_THAT(traffic(), AllOf(SizeIs(QMSocket::kLoggedLinesPerSecond), Contains("Socket 收到:line 0"),
                                 Contains(fmt::format("Socket 收到:line {}", QMSocket::kLoggedLinesPerSecond - 1))));

    // What a second may cost the log in bytes: the second line of these no longer fits, the third fits again.
    now += 1000;
    // The prefix "收到:" counts too, at 7 bytes, so two such lines exceed the limit by about 14.
    const std::string half(QMSocket::kLoggedBytesPerSecond / 2, 'x');
    peer.Write(half + "\n" + half + "\nshort\n");
    Take(3);
    size_t leftOut = 0;
    for (int line = QMSocket::kLoggedLinesPerSecond; line < 10'000; ++line)
        leftOut += fmt::format("收到:line {}", line).size();
    const std::string summary = fmt::format("Socket left {} lines ({} bytes) of its traffic out of the log",
                                            10'000 - QMSocket::kLoggedLinesPerSecond, leftOut);
    // Three more than before: the summary of the flood, one long line and the short one.
    EXPECT_THAT(traffic(),
                AllOf(SizeIs(QMSocket::kLoggedLinesPerSecond + 3), Contains(summary), Contains("Socket 收到:short")));
    EXPECT_EQ(std::ranges::count(traffic(), "Socket 收到:" + half), 1);

    now += 1000;
    // The summary of the long line left out comes with the next traffic in a later second, here a
    // sent line; together they make two more.
    socket.SendCommand("sent");
    EXPECT_THAT(traffic(), AllOf(SizeIs(QMSocket::kLoggedLinesPerSecond + 5), Contains("Socket 送出:sent"),
                                 Contains(fmt::format("Socket left 1 lines ({} bytes) of its traffic out of the log",
                                                      ("收到:" + half).size()))));
}

using Cipher = EngineTest;

TEST_F(Cipher, ReadsWhatItAndOpenSslWroteAndNothingElse) {
    EXPECT_THROW(QMCrypto::Encrypt("no key"), std::invalid_argument);
    Deployment::Current().CipherKey = "0123456789abcdef0123456789abcdef";
    // A fixed message pins the format: the round trips below would still pass if both directions
    // changed alike.
    EXPECT_EQ(QMCrypto::Decrypt("ABCDEFGHIJKLMNOP8x+nfG5iBOCgqrm/OrLZq3PmfY7LdeoCp6gxjeYHmtU="), "喵,cat");

    for (const std::string text : {"", "abcdef", "貓咪🐈, with more than one block of text"}) {
        const std::string message = QMCrypto::Encrypt(text);
        EXPECT_EQ(QMCrypto::Decrypt(message), text);
        // The same text must give another message each time, so equal texts cannot be recognised
        // by comparing messages.
        EXPECT_NE(QMCrypto::Encrypt(text), message);
        EXPECT_EQ(QMCrypto::Decrypt(message.substr(0, message.size() - 4)), std::nullopt);
    }
    EXPECT_EQ(QMCrypto::Decrypt("short"), std::nullopt);
}

}  // namespace
}  // namespace velvaro
