/*
 * Plays a three-colour film and several broken ones, and checks the picture, the timing and the
 * end event. The fixture builds each player, counts its ends in one shared counter and starts it
 * at once. The steps within a test build on each other, since each wait carries the film on from
 * where the last one left it.
 */
#include <fstream>

#include "engine/core/Build.h"
#include "engine/core/Resources.h"
#include "engine/core/TempFolder.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

// Colors.ogv is 50 x 30: half a second each of red, green and blue, under a white band.
class VideoTest : public EngineTest {
protected:
    VideoTest() { Resources::AddFolder(Build::SourceFolder() / "tests/engine/fixtures"); }

    VideoPlayer& Playing(std::string_view film) {
        auto& player =
            Make(fmt::format("{{rect: {{pos: [50, 30], size: [100, 60]}}, VideoPlayer: {{film: {}}}}}", film))
                .Require<VideoPlayer>();
        // Connected before Play, so that an end raised during Play itself would count too.
        player.OnEnd.Connect(&player, [this] { ++ends; });
        player.Play();
        return player;
    }

    int ends = 0;
};

TEST_F(VideoTest, ShowsThePictureOfTheMomentAndEndsOnTime) {
    VideoPlayer& player = Playing("Colors");
    Renderer renderer;
    const auto colorAt = [&](int y) {
        Painter painter;
        painter.Begin({{}, {100, 60}});
        player.Draw(painter, player.GetNode().ToWorld(), {});
        renderer.Draw(painter);
        const Color color = renderer.Capture().At(90, y);
        // Rounded to 0 or 1, since a lossy film does not give back pure colours.
        return Color{std::round(color.r), std::round(color.g), std::round(color.b)};
    };

    EXPECT_EQ(colorAt(55), Color{});
    EXPECT_EQ(colorAt(10), (Color{1, 0, 0}));
    Seconds(.6);
    EXPECT_EQ(colorAt(10), (Color{0, 1, 0}));
    Seconds(.8);
    EXPECT_EQ(colorAt(10), (Color{0, 0, 1}));
    EXPECT_EQ(ends, 0);
    // 1.4 seconds have passed; this makes 1.55, just beyond the film's 1.5.
    Seconds(.15);
    EXPECT_EQ(ends, 1);

    player.Play();
    EXPECT_EQ(colorAt(10), (Color{1, 0, 0}));
    // A stopped film must report no end, even after more time than it lasts.
    player.Stop();
    Seconds(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoTest, AFilmThatCannotBePlayedIsAnErrorAndEndsAtOnce) {
    const TempFolder folder;
    const std::string whole = Resources::ReadText("Colors", ".ogv");
    std::ofstream(folder.Path() / "Empty.ogv") << "";
    std::ofstream(folder.Path() / "Words.ogv") << "not a film";
    // The head is intact and just the last 10 bytes are gone, yet it must fail like the others.
    std::ofstream(folder.Path() / "Cut.ogv") << whole.substr(0, whole.size() - 10);
    Resources::AddFolder(folder.Path());

    for (const std::string film : {"Missing", "Empty", "Words", "Cut"}) {
        // The players of earlier rounds share this counter.
        ends = 0;
        const VideoPlayer& player = Playing(film);
        Frames();
        EXPECT_EQ(ends, 1) << film;
        EXPECT_FALSE(player.IsPlaying()) << film;
        EXPECT_TRUE(log.Has(film + ".ogv"));
    }
}

}  // namespace
}  // namespace velvaro
