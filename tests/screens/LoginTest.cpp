/*
 * Plays whole launches from the login scene to the cafe and checks which stored settings survive
 * and how the login copes with a missing, silent or closing server. Launch puts a driven game on
 * top of a device with its own save and folder, and steers the network through the global lookup
 * address. A test has to cut or silence the line after building Launch and before it lets time
 * pass. Results are mostly read from the singletons of the running game, so two launches must not
 * overlap.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <asio/ip/tcp.hpp>

#include "engine/core/Resources.h"
#include "engine/scene/Stage.h"
#include "net/SocketBridge.h"
#include "platform/Deployment.h"
#include "platform/StoredSettings.h"
#include "screens/login/LoginScene.h"
#include "server/WebPage.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

// The real launch, up to an empty cafe that leaves the stored settings as the login left them.
class Launch : public PlayerDevice, public Driver {
public:
    // PlayerDevice is first in the base list and so is built first; the folder has to exist before
    // Driver gets its path. The cafe scene is replaced by one that has only a name, and the
    // working lookup address is kept for MendTheLine.
    explicit Launch(const Save& save = Saves::Empty()) : PlayerDevice(save), Driver({.dataFolder = folder.Path()}) {
        Resources::Provide("Scenes/GameScene.yaml", "name: GameScene");
        _lookupUrl = Deployment::Current().LookupUrl;
    }

    void CutTheLine() { Deployment::Current().LookupUrl = "https://127.0.0.1:1"; }
    void MendTheLine() { Deployment::Current().LookupUrl = _lookupUrl; }
    // The lookup leads to a proxy that takes the connection and never says a word.
    void SilenceTheServer() {
        // The acceptor listens but accept is never called. The system completes the connection by
        // itself, so the client gets an open socket on which no byte arrives. Bound to port 0, the
        // acceptor was given a free port, which is read back here.
        const int port = _silentProxy.local_endpoint().port();
        _lookup.emplace(
            server::WebPage::Lookup(fmt::format(R"({{"PHostX":"127.0.0.1","PPort":{},"PPort2":0,"PKey":"k"}})", port)),
            &_credentials);
        Deployment::Current().LookupUrl = _lookup->Origin();
    }
    float Bar() const { return Find("LoadingBar")->Require<ProgressBar>().Value(); }
    void UntilScene(std::string name, double patience = 5) {
        Until([&] { return Stage::Current().SceneName() == name; }, patience, name);
    }

private:
    std::string _lookupUrl;
    // Declared before _lookup, which is given its address, and so destroyed after it.
    const server::Credentials _credentials = server::Credentials::LoadOrMake(folder.Path() / "server");
    std::optional<server::WebPage> _lookup;
    asio::io_context _context;
    asio::ip::tcp::acceptor _silentProxy{_context, {asio::ip::address_v4::loopback(), 0}};
};

TEST(Login, AnUnfinishedFirstRunIsWipedAllButItsRecordId) {
    Launch game(Saves::Empty().WithInt("Velvaro_Money", 70).WithInt("Leftover", 1));
    game.Wait(.8);
    EXPECT_EQ(game.Bar(), 0) << "the logo comes first";
    game.UntilScene("GameScene");
    EXPECT_FALSE(StoredSettings::HasKey("Leftover"));
    EXPECT_EQ(DataModal::Instance().ProfileData().Money(), 0) << "the models were built after the wipe";
    // The save held no id, so this 1 was given out during the launch and is still stored after the
    // wipe.
    EXPECT_EQ(StoredSettings::GetInt("SocketData_RID"), 1);
}

TEST(Login, AWipedFirstRunUploadsNothingThatItLeft) {
    Launch game(Saves::Empty()
                    .WithString("KEY_BUFFER", R"({"1Velvaro_Money":"70"})")
                    .WithString("KEY_FAIL_BUFFER", R"({"3":{"1Leftover":"1"}})"));
    game.UntilScene("GameScene");
    game.Wait(31);
    SQLite::Database records((game.folder.Path() / "server/records.db").string());
    SQLite::Statement uploaded(records, "SELECT key || '=' || value FROM progress");
    std::vector<std::string> entries;
    while (uploaded.executeStep()) entries.push_back(uploaded.getColumn(0).getString());
    // Without this check the next one would also pass on an empty table, when nothing had been
    // uploaded at all.
    EXPECT_THAT(entries, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(entries, testing::Not(testing::Contains(testing::AnyOf("1Velvaro_Money=70", "1Leftover=1"))));
}

TEST(Login, APlayerPastTheTutorialKeepsEverything) {
    Launch game(Saves::AfterTutorial().WithCoins(70));
    game.UntilScene("GameScene");
    EXPECT_EQ(DataModal::Instance().ProfileData().Money(), 70);
}

TEST(Login, WithoutAServerAKnownPlayerPlaysOn) {
    Launch game(Saves::AfterTutorial().WithCoins(70).WithInt("SocketData_RID", 9));
    game.CutTheLine();
    game.UntilScene("GameScene");
    EXPECT_EQ(DataModal::Instance().ProfileData().Money(), 70);
    EXPECT_EQ(SocketManager::RID(), 9);
}

TEST(Login, WithoutAServerANewPlayerRetriesUntilThereIsOne) {
    Launch game;
    game.CutTheLine();
    game.Until("連線失敗").Wait(3);
    EXPECT_TRUE(game.log.Has("GetProxyFailed 且本機沒有RID"));
    EXPECT_FLOAT_EQ(game.Bar(), .15f);
    EXPECT_FLOAT_EQ(game.Find("Walker")->LocalPosition().x, -122.5f);

    game.Tap("重試").Wait(3);
    EXPECT_TRUE(game.Find("RetryButton")->Require<Button>().Interactable()) << "it failed again";
    game.MendTheLine();
    game.Tap("重試");
    // The button is locked while an attempt runs. That is why finding it tappable again, as above,
    // shows that the attempt is over.
    EXPECT_FALSE(game.Find("RetryButton")->Require<Button>().Interactable());
    game.UntilScene("GameScene");
    EXPECT_EQ(SocketManager::RID(), 1);
}

TEST(Login, ASilentServerLeadsANewPlayerToTheRetryAfterTenSecondsAndAKnownOneIntoPlay) {
    {
        // The inner scope ends this launch before the next one starts, as both use the same Stage
        // and Deployment. No message at 9 seconds and one within 3 more put the timeout between 9
        // and 12.
        Launch newcomer;
        newcomer.SilenceTheServer();
        newcomer.Wait(9);
        EXPECT_FALSE(newcomer.Sees("連線失敗"));
        newcomer.Until("連線失敗", 3);
        EXPECT_TRUE(newcomer.log.Has("OnSocketClosed 且本機沒有RID"));
        EXPECT_FLOAT_EQ(newcomer.Bar(), .15f);
    }
    Launch known(Saves::AfterTutorial().WithCoins(70).WithInt("SocketData_RID", 9));
    known.SilenceTheServer();
    known.Wait(9);
    EXPECT_EQ(Stage::Current().SceneName(), "LoginScene");
    known.UntilScene("GameScene", 4);
    EXPECT_EQ(DataModal::Instance().ProfileData().Money(), 70);
}

TEST(Login, AConnectionThatClosesWhileTheBarFillsWipesAndLoadsNothingTwice) {
    Launch game;
    game.Until([&] { return game.Bar() > .5f; });
    // Written after the wipe of this first run, so a second wipe would delete it.
    StoredSettings::SetInt("WrittenSince", 1);
    SocketManager::Instance()->SocketClosed();
    game.UntilScene("GameScene");
    // Loading the scene again would replace this node and leave the reference empty.
    const Ref<Node> cafe = &Stage::Current().Scene();
    game.Wait(3);
    EXPECT_TRUE(cafe);
    EXPECT_TRUE(StoredSettings::HasKey("WrittenSince"));
}

TEST(Login, ADrivenRunWaitsOnlyOnceForAnAnswerThatNeverComes) {
    Launch game;
    game.UntilScene("GameScene");
    SocketBridge::Instance().OnSending.Raise("velvaro_save_progress {}");
    game.Frames(1);
    ASSERT_TRUE(SocketManager::IsWaitingForAnswer());
    // The frame before has already taken the one wait. Real time is measured here, not the game's,
    // and the three frames with the answer still pending must not wait again.
    const auto start = std::chrono::steady_clock::now();
    game.Frames(3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

TEST(DebugScene, LeadsBackToTheCafeOrDeletesTheProgressAndQuits) {
    if (!Build::HasDebugControls()) GTEST_SKIP();
    Launch game(Saves::AfterTutorial().WithCoins(70));
    game.UntilScene("GameScene");
    Stage::Current().LoadScene("DebugScene");
    game.Frames(1).Tap("回到遊戲");
    EXPECT_EQ(Stage::Current().SceneName(), "GameScene");

    Stage::Current().LoadScene("DebugScene");
    game.Frames(1).Tap("刪除進度");
    ASSERT_FALSE(game.IsRunning());
    game.Relaunch();
    // Looked up after a relaunch, so the progress is gone from storage and not just from the
    // running game.
    EXPECT_FALSE(StoredSettings::HasKey("Velvaro_Money"));
}

}  // namespace
}  // namespace velvaro
