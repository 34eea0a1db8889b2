/*
 * Plays the opening of the game twice: first inside the test, to learn which taps lead to the
 * first cleaning and what is then stored, and again in the real program on a virtual display. The
 * second run can be watched only through its settings database, so the recorded taps are clicked
 * in a circle until the stored value matches or four minutes pass. SIGTERM must then end the
 * program normally, with the value still in the database.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <signal.h>

#include <thread>

#include "engine/ui/Input.h"
#include "platform/StoredSettings.h"
#include "support/app/Player.h"
#include "support/platform/VirtualDisplay.h"

namespace velvaro {
namespace {

using namespace std::chrono_literals;

constexpr char kCleanedBuilding[] = "FA_O_building_002";
constexpr Vec2 kWindowSize{288, 512};

// Where a player taps on the way to the first cleaning, and what is stored once it is done.
struct Rehearsal {
    Rehearsal() {
        Player player(Saves::Empty(), kWindowSize);
        Input::Current().OnEvent.Connect(&player.GetEngine(), [this](const InputEvent& event) {
            if (event.kind == InputEvent::Kind::PointerDown && std::ranges::count(taps, event.position) == 0)
                taps.push_back(event.position);
        });
        while (!player.Data().FacilityInfo().Find("O_building_002")->Used()) player.TakeFirstPlayStep();
        cleaned = StoredSettings::Show(kCleanedBuilding);
    }

    std::vector<Vec2> taps;
    std::string cleaned;
};

// A file, table or row that does not exist yet makes SQLite throw; the empty result then reads as
// "not cleaned yet" to the loop that polls.
std::string StoredBuilding(const std::filesystem::path& dataHome) try {
    SQLite::Database database(dataHome / "Quillmar/Velvaro/settings.db");
    return database.execAndGet(fmt::format("SELECT value FROM settings WHERE key = '{}'", kCleanedBuilding));
} catch (const SQLite::Exception&) {
    return {};
}

TEST(RealWindow, TheFirstStepsArePlayedWithTheMouseAndTheGameQuitsOnASignal) {
    const Rehearsal rehearsal;
    const VirtualDisplay display;
    const TempFolder dataHome;
    const ScopedVariable home("XDG_DATA_HOME", dataHome.Path());
    const ScopedVariable silence("ALSOFT_DRIVERS", "null");
    // The shell prints its process id and exec keeps it, so the signal below reaches the game
    // itself.
    FILE* game = popen(fmt::format("echo $$; exec '{}/bin/velvaro'", Build::OutputFolder().string()).c_str(), "re");
    int pid = 0;
    ASSERT_EQ(std::fscanf(game, "%d", &pid), 1);

    // The window keeps real time, so the taps go round until each has met its moment; the tutorial ignores the rest.
    const auto deadline = std::chrono::steady_clock::now() + 4min;
    const std::string window = "search --onlyvisible --name '^Velvaro$'";
    for (size_t turn = 0;
         StoredBuilding(dataHome.Path()) != rehearsal.cleaned && std::chrono::steady_clock::now() < deadline; ++turn) {
        const Vec2 tap = rehearsal.taps[turn % rehearsal.taps.size()];
        try {
            // Taps count y from the bottom and the window from the top: y 100 is clicked at 512 -
            // 100 = 412.
            display.Input(
                fmt::format("{} windowsize %1 {} {} mousemove --window %1 {:.0f} {:.0f} mousedown 1 mouseup 1", window,
                            kWindowSize.x, kWindowSize.y, tap.x, kWindowSize.y - tap.y));
        } catch (const std::runtime_error&) {
            if (kill(pid, 0) != 0) break;  // Otherwise the window has yet to open.
        }
        std::this_thread::sleep_for(100ms);
    }
    kill(pid, SIGTERM);
    // A game killed by the signal, instead of quitting on it, would give a status other than 0.
    EXPECT_EQ(pclose(game), 0);
    EXPECT_EQ(StoredBuilding(dataHome.Path()), rehearsal.cleaned);
}

}  // namespace
}  // namespace velvaro
