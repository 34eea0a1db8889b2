// The game against the local server, and that server against a client that does not behave.
#include "app/LocalServer.h"

#include <nlohmann/json.hpp>

#include "data/storage/SavedPrefsEx.h"
#include "engine/core/Strings.h"
#include "net/ConnectionTest.h"
#include "net/DebugCode.h"
#include "platform/HttpRequest.h"
#include "server/Proxy.h"
#include "server/WebPage.h"

namespace velvaro {
namespace {

using namespace testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

class LocalPlay : public ConnectionTest {
protected:
    // May be called again within a test: Relaunch ends the run before, while the stored settings
    // and the server's records carry over unless the test deletes them. The server has to exist
    // before StartConnect looks for it.
    void Launch() {
        Relaunch();
        Deployment::Current().LookupUrl = Deployment::Current().SurveyUrl = "";
        MakeForTheRun<LocalServer>();
        StartManager();
        Scene().AddChild("SavedPrefsEx").Add<SavedPrefsEx>();
        manager->StartConnect();
    }
    // Takes no frame while an answer is under way, and counts the frames up to the next event.
    int HeldFramesToEvent() {
        int frames = 0;
        // Events from before the call are dropped, and an answer that never comes shows as 100
        // frames instead of a hang.
        for (events.clear(); events.empty() && frames < 100; ++frames) {
            EXPECT_TRUE(Eventually([] { return !SocketManager::IsWaitingForAnswer(); }));
            Frames();
        }
        return frames;
    }
};

TEST_F(LocalPlay, AcknowledgedUploadsAreRestoredIntoAnEmptyStore) {
    Launch();
    EXPECT_EQ(Await(), Events{"login true 1"});
    EXPECT_THAT(stages, ElementsAre(2, 3));
    Send(R"(velvaro_save_progress {"1Money":"10","2Name":"貓\n屋","serial":"1"})");
    // Uploads merge key by key: this one replaces 1Money and leaves 2Name as the first one stored
    // it.
    Send(R"(velvaro_save_progress {"1Money":"25","serial":"2"})");
    EXPECT_EQ(Await(2), (Events{"saved true 1", "saved true 2"}));

    StoredSettings::DeleteAll();
    Launch();
    // The wipe took the record's number along, yet the login below finds record 1 again, because
    // the machine id is what leads to it.
    EXPECT_EQ(SocketManager::RID(), -1);
    EXPECT_EQ(Await(), Events{"login true 1 1Money=25 2Name=貓\n屋"});
    // The folder holds the players' records, so nobody but the owner may read or write its files.
    for (const auto& file : fs::directory_iterator(folder.Path() / "server"))
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

TEST_F(LocalPlay, ABatchThatWasLostArrivesAfterARelaunch) {
    Launch();
    Await();
    SocketBridge::Disconnect(false);
    // With the connection gone the value cannot be uploaded. Within 31 seconds of play its batch
    // is put into KEY_FAIL_BUFFER under its serial, from where a later run can send it.
    SavedPrefsEx::SetInt("Money", 70);
    Seconds(31);
    EXPECT_EQ(StoredSettings::GetString("KEY_FAIL_BUFFER"), R"({"1":{"1Money":"70"}})");

    Launch();
    // No progress comes with this login: the server has not seen the batch yet.
    EXPECT_EQ(Await(), Events{"login true 1"});
    Seconds(31);
    EXPECT_EQ(Await(), Events{"saved true 1"});
    // The batch leaves the buffer once it is acknowledged; if it stayed, it would be sent again in
    // later runs.
    EXPECT_EQ(StoredSettings::GetString("KEY_FAIL_BUFFER"), "{}");

    StoredSettings::DeleteAll();
    Launch();
    Await();
    EXPECT_EQ(StoredSettings::GetInt("Money"), 70);
}

TEST_F(LocalPlay, DeletingLeavesNothingOnEitherSide) {
    Launch();
    Await();
    Send(R"(velvaro_save_progress {"1Money":"10","serial":"1"})");
    Await();
    Scene().AddChild("Delete").Add<DebugCode>().OnDeleteAccountClicked();
    ASSERT_TRUE(FramesUntil([&] { return engine->IsQuitRequested(); }));
    // A value written after the wipe but before the end of the run must not survive either, or the
    // next run would begin with remains of the deleted account.
    StoredSettings::SetInt("WrittenWhileQuitting", 1);
    engine->Quit();

    Relaunch();
    EXPECT_THAT(StoredSettings::Keys(), IsEmpty());
    Launch();
    // The number 1 is not given out again, and the new record 2 brings no progress.
    EXPECT_EQ(Await(), Events{"login true 2"});
}

TEST_F(LocalPlay, ARunThatWaitsForAnswersRepeatsToTheFrame) {
    Launch();
    Await();
    // Ten runs, because a dependence on thread timing would show only now and then as a different
    // count.
    for (int run = 0; run < 10; ++run) {
        Launch();
        EXPECT_EQ(HeldFramesToEvent(), 3) << "one each for the lookup, the connect and the login";
        // Sent before the manager's step of the same frame, and answered before it too.
        Connection sender = engine->On(Phase::Input).Connect(manager, [&] {
            Send(R"(velvaro_save_progress {"serial":"1"})");
            Eventually([] { return !SocketManager::IsWaitingForAnswer(); });
            // The handler disconnects itself, so the upload is sent in the first frame alone.
            sender.disconnect();
        });
        // The answer is there before the manager's step of the first frame, but is heard in the
        // second, however quick the server was.
        EXPECT_EQ(HeldFramesToEvent(), 2);
    }
}

TEST_F(LocalPlay, ServesTheSurveyAndStopsDespiteASilentVisitor) {
    Launch();
    // Unescaped, the ampersand would end the parameter and start another.
    Deployment::Current().SurveyToken = "a&b c";
    const std::string url = Deployment::Current().SurveyUrlWithToken();
    EXPECT_THAT(url, EndsWith("/survay/?s=a%26b%20c"));
    Peer silent;
    // The last part after a colon is the port followed by the path; stoi stops at the slash.
    silent.Dial(std::stoi(Split(url, ':').back()));
    {
        // The block ends the request before the relaunch is timed, which leaves the silent visitor
        // as the one open connection.
        HttpRequest request(url + "&rid=1&uuid=u", 5s, HttpRequest::Schemes::HttpOrHttps);
        Task<HttpResponse> response = request.Response();
        ASSERT_TRUE(FramesUntil([&] { return response.IsDone(); }));
        EXPECT_THAT(response.Result().body, HasSubstr("quillmar://finished"));
    }
    const auto start = std::chrono::steady_clock::now();
    Relaunch();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(LocalProxy, GivesARecordToItsOwnerAlone) {
    const TempFolder folder;
    // Port 0 lets the system choose a free port, which Port() then tells.
    const server::Proxy proxy(folder.Path() / "records.db", "key", 0);
    Peer client;
    // A wrong key, a command before the greeting and a greeting that is not numbered 0 each end
    // the connection without a reply.
    for (const char* rude : {"0!proxy wrong HELO\n", "0velvaro_login {\"machineid\":\"a\"}\n", "1!proxy key HELO\n"}) {
        client.Dial(proxy.Port());
        client.Write(rude);
        EXPECT_EQ(client.ReadFrame(), std::nullopt) << rude;
    }

    // The order matters, as each line meets the state that those before it left. The thief's
    // failed login also ends the owner's, so the delete after it is refused. An unknown number
    // such as 900 gets a new record. The last login still finds 5, because the upload with an
    // array changed nothing.
    const std::pair<const char*, const char*> talk[] = {
        {"!proxy key HELO", "CasualGame_connected"},
        {"_ping", "_pong "},
        {R"(velvaro_save_progress {"1k":"0","serial":"1"})", R"({"serial":"1","success":"0"})"},
        {"velvaro_login {}", R"("success":0)"},
        {"velvaro_login [", R"("success":0)"},
        {R"(velvaro_login {"machineid":"owner"})", R"({"rid":1,"success":1})"},
        {R"(velvaro_save_progress {"1k":"5","serial":"2"})", R"({"serial":"2","success":"1"})"},
        {R"(velvaro_save_progress {"1k":[],"serial":"3"})", R"({"serial":"3","success":"0"})"},
        {R"(velvaro_login {"machineid":"thief","rid":1})", R"("success":0)"},
        {"velvaro_del_progress", R"("success":0)"},
        {R"(velvaro_login {"machineid":"stranger","rid":900})", R"({"rid":2,"success":1})"},
        {R"(velvaro_login {"machineid":"owner","rid":1})", R"({"progress":{"1k":"5"},"rid":1,"success":1})"},
    };
    client.Dial(proxy.Port());
    for (int sequence = 0; const auto& [request, reply] : talk) {
        // The leading digit counts the lines of a connection and wraps: the twelve requests carry
        // 0 to 9, then 0 and 1.
        client.Write(fmt::format("{}{}\n", sequence++ % 10, request));
        EXPECT_THAT(client.ReadFrame(), Optional(HasSubstr(reply))) << request;
    }
}

TEST(LocalProxy, LetsGoOfACallerThatSendsNoWholeLineForAWhile) {
    const TempFolder folder;
    // Callers get half a second here, so the 15 beats of 100 ms below last three times as long as
    // a caller may stay without a whole line.
    const server::Proxy proxy(folder.Path() / "records.db", "key", 0, 500ms);
    Peer silent, dribbling, talking;
    silent.Dial(proxy.Port());
    dribbling.Dial(proxy.Port());
    talking.Dial(proxy.Port());
    talking.Write("0!proxy key HELO\n");
    EXPECT_EQ(talking.ReadFrame(), "CasualGame_connected");
    for (int beat = 1; beat <= 15; ++beat) {
        std::this_thread::sleep_for(100ms);
        // Bytes keep coming but never a line feed, which shows that a whole line, not mere
        // traffic, renews the time.
        dribbling.Write(beat == 1 ? "0_ping" : " ");
        // The greeting was number 0, so beat 1 is the next in turn, and beat 10 sends 0 again.
        talking.Write(fmt::format("{}_ping\n", beat % 10));
        EXPECT_THAT(talking.ReadFrame(), Optional(StartsWith("_pong "))) << beat;
    }
    EXPECT_EQ(silent.ReadFrame(), std::nullopt);
    EXPECT_EQ(dribbling.ReadFrame(), std::nullopt);
}

// The longest of what a caller may send is read and answered, so that an upload too large is refused plainly; a byte
// more is not held, and ends the connection.
TEST(LocalServer, ReadsWhatACallerSendsUpToItsLongestAndNoFurther) {
    const TempFolder folder;
    const server::Proxy proxy(folder.Path() / "records.db", "key", 0);
    const server::WebPage page(server::WebPage::Lookup("{}"), nullptr);
    const struct {
        const char* name;
        int port;
        std::string greeting;
        std::string head;
        std::string tail;
        size_t longest;
        std::string answer;
    } cases[] = {
        {"a line", proxy.Port(), "0!proxy key HELO\n", R"(1velvaro_save_progress {"serial":"1","2a":")", "\"}\n",
         16 << 20, R"("serial":"1")"},
        {"a request's head", std::stoi(Split(page.Origin(), ':').back()), "",
         "GET /casualGame/api/server/getVelvaroProxy HTTP/1.1\r\nX: ", "\r\n\r\n", 16 << 10, "200 OK"},
    };
    for (const auto& [name, port, greeting, head, tail, longest, answer] : cases) {
        for (const size_t length : {longest, longest + 1}) {
            SCOPED_TRACE(fmt::format("{} of {} bytes", name, length));
            Peer client;
            client.Dial(port);
            if (!greeting.empty()) {
                client.Write(greeting);
                // The greeting's answer has to be taken first, or it would be mistaken for the
                // answer to the long line.
                client.ReadFrame();
            }
            // The filler brings the whole to exactly the wanted length, with the ending counted
            // in: 16384 bytes for the request's head include its closing blank line. The long
            // upload comes without a login and is refused, but the refusal names its serial, so
            // the line was read to its end.
            client.Write(head + std::string(length - head.size() - tail.size(), 'x') + tail);
            const auto reply = client.ReadFrame();
            if (length == longest) {
                EXPECT_THAT(reply, Optional(HasSubstr(answer)));
            } else {
                EXPECT_EQ(reply, std::nullopt);
            }
        }
    }
}

TEST(LocalProxy, RefusesToGrowARecordPastAMebibyteOrToTakeALongMachineIdAndKeepsWhatItHad) {
    const TempFolder folder;
    const server::Proxy proxy(folder.Path() / "records.db", "key", 0);
    Peer client;
    client.Dial(proxy.Port());
    // Of keys and values together.
    constexpr size_t kMost = 1 << 20;
    const auto refusal = [](int serial) {
        return fmt::format(R"({{"message":"a record holds at most 1048576 bytes","serial":"{}","success":"0"}})",
                           serial);
    };
    // The first upload to "big" fills the record to the byte: 2 for the key 2a and 1048574 for its
    // value. Even a new key is then too much. The third upload fits because it replaces 2a, which
    // frees the old value's bytes before the new ones are counted.
    const std::pair<std::string, std::string> talk[] = {
        {"!proxy key HELO", "CasualGame_connected"},
        // The game's are 36 characters long.
        {fmt::format(R"(velvaro_login {{"machineid":"{}"}})", std::string(65, 'm')),
         R"({"message":"a machine id holds at most 64 bytes","success":0})"},
        {fmt::format(R"(velvaro_login {{"machineid":"{}"}})", std::string(64, 'm')), R"({"rid":1,"success":1})"},
        {R"(velvaro_login {"machineid":"big"})", R"("success":1)"},
        {fmt::format(R"(velvaro_save_progress {{"2a":"{}","serial":"1"}})", std::string(kMost - 2, 'x')),
         R"({"serial":"1","success":"1"})"},
        {R"(velvaro_save_progress {"2b":"","serial":"2"})", refusal(2)},
        {fmt::format(R"(velvaro_save_progress {{"2a":"{}","2b":"","serial":"3"}})", std::string(kMost - 6, 'y')),
         R"({"serial":"3","success":"1"})"},
        {R"(velvaro_save_progress {"2c":"z","serial":"4"})", refusal(4)},
    };
    for (int sequence = 0; const auto& [request, reply] : talk) {
        client.Write(fmt::format("{}{}\n", sequence++ % 10, request));
        EXPECT_THAT(client.ReadFrame(), Optional(HasSubstr(reply))) << request.substr(0, 40);
    }
    // Eight requests were numbered 0 to 7, so this one is 8. The same machine id logs in again to
    // have the record sent back.
    client.Write(fmt::format("{}velvaro_login {{\"machineid\":\"big\"}}\n", std::size(talk) % 10));
    const auto login = nlohmann::json::parse(client.ReadFrame().value().substr(std::strlen("velvaro_login ")));
    const nlohmann::json& progress = login.at("progress");
    EXPECT_EQ(progress.size(), 2u);
    // Compared inside EXPECT_TRUE, so that a failure does not print a mebibyte of text.
    EXPECT_TRUE(progress.value("2a", "") == std::string(kMost - 6, 'y'));
    // The fallback tells a key that is missing from one whose value is empty.
    EXPECT_EQ(progress.value("2b", "?"), "");
}

}  // namespace
}  // namespace velvaro
