// velvaro-drive: plays the game by commands from standard input, one a line. See docs/driving.md.
#include <fmt/format.h>

#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "platform/DataFolder.h"
#include "platform/StoredSettings.h"
#include "tools/drive/AutoPlay.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Saves.h"
#include "tools/drive/Sight.h"

namespace velvaro {
namespace {

// Takes exactly Count numbers. For two, "3 4" passes because reading the 4 runs into the end of
// the text; "3" fails on the second read, and "3 4 5" is refused because text is left over. A
// trailing space would be refused too, which is why Obey trims the argument.
template <size_t Count>
std::array<float, Count> Numbers(const std::string& text) {
    std::array<float, Count> numbers{};
    std::istringstream stream(text);
    for (float& number : numbers) stream >> number;
    if (stream.fail() || !stream.eof()) throw std::runtime_error(fmt::format("expected {} number(s)", Count));
    return numbers;
}

const std::string& Required(const std::string& text) {
    if (text.empty()) throw std::runtime_error("expected an argument");
    return text;
}

using Argument = const std::string&;

// Each command gets everything after its name as one trimmed string, so a target or text may
// contain spaces. Commands report bad input by throwing, and Obey adds the line to the message.
const std::map<std::string_view, void (*)(Driver&, Argument)> kCommands = {
    {"wait", [](Driver& driver, Argument seconds) { driver.Wait(Numbers<1>(seconds)[0]); }},
    {"until", [](Driver& driver, Argument text) { driver.Until(Required(text)); }},
    {"tap", [](Driver& driver, Argument target) { driver.Tap(Required(target)); }},
    {"tapat",
     [](Driver& driver, Argument point) {
         const auto [x, y] = Numbers<2>(point);
         driver.TapAt({x, y});
     }},
    {"drag",
     [](Driver& driver, Argument points) {
         const auto [x1, y1, x2, y2] = Numbers<4>(points);
         driver.Drag({x1, y1}, {x2, y2});
     }},
    {"type", [](Driver& driver, Argument text) { driver.Type(Replace(Replace(text, "\\n", "\n"), "\\b", "\b")); }},
    {"firstplay", [](Driver& driver, Argument) { driver.PlayFirstTutorial(); }},
    {"autoplay",
     [](Driver& driver, Argument last) {
         // "all" becomes the largest int, so no mission number lies beyond it. Text that is not a
         // number becomes 0, which the next line refuses along with negative numbers.
         const int mission = last == "all" ? std::numeric_limits<int>::max() : ParseInt(Required(last)).value_or(0);
         if (mission < 1) throw std::runtime_error("expected a mission number or all");
         AutoPlay(driver, [](const AutoPlay::Claim& claim) {
             fmt::print("mission {} minute {:.0f}\n", claim.mission, claim.minute);
             // Obey flushes only once a command has finished, and this one can go on for many
             // missions. Flushing here lets a reader on a pipe see each claim as it happens.
             std::fflush(stdout);
         }).PlayTo(mission);
     }},
    {"back", [](Driver& driver, Argument) { driver.Back(); }},
    {"read", [](Driver& driver, Argument) { driver.ReadOn(); }},
    {"pause", [](Driver& driver, Argument) { driver.Pause(); }},
    {"resume", [](Driver& driver, Argument) { driver.Resume(); }},
    {"away", [](Driver& driver, Argument seconds) { driver.Away(Numbers<1>(seconds)[0]); }},
    {"relaunch", [](Driver& driver, Argument) { driver.Relaunch(); }},
    {"texts", [](Driver& driver, Argument) { fmt::print("{}\n", Join(driver.Texts(), "\n")); }},
    {"tree",
     [](Driver& driver, Argument) {
         // Goes before Tree, which reads the current stage directly and not through the driver.
         driver.GetEngine();
         fmt::print("{}", Sight::Tree());
     }},
    {"get",
     [](Driver& driver, Argument key) {
         driver.GetEngine();
         fmt::print("{}\n", StoredSettings::Show(Required(key)));
     }},
    {"shot", [](Driver& driver, Argument file) { driver.Shot(Required(file)); }},
    {"monkey",
     [](Driver& driver, Argument count) { Monkey(driver, driver.Seed()).Play(RoundToInt(Numbers<1>(count)[0])); }},
};

// Holds functions instead of finished saves, so only the chosen one is put together.
const std::map<std::string_view, Save (*)()> kSaves = {
    {"new", Saves::Empty}, {"middle", Saves::MiddleGame}, {"late", Saves::LateGame}};

// Arguments are read in pairs of name and value, a missing value counting as empty. When an option
// is repeated, the last one counts.
Driver::Options ParseOptions(std::span<char*> arguments) {
    Driver::Options options{.dataFolder = DataFolder::Default()};
    Save (*save)() = Saves::Empty;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i], value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        const auto sides = Split(value, 'x');
        // Worked out for every option but used only by --size: "720x1280" gives 720 and 1280,
        // while the 5 of "--seed 5" gives an unused 5 by 5. A side that is not a number becomes 0,
        // which --size does not accept.
        const glm::ivec2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
        if (name == "--seed" && ParseLong(value)) {
            options.seed = *ParseLong(value);
        } else if (name == "--size" && sides.size() == 2 && size.x > 0 && size.y > 0) {
            options.size = size;
        } else if (name == "--save" && kSaves.contains(value)) {
            save = kSaves.at(value);
        } else {
            throw std::runtime_error(
                "usage: velvaro-drive [--seed N] [--size WxH] [--save new|middle|late] < commands");
        }
    }
    // Runs before main creates the driver from these options, so the progress is in the folder by
    // the first launch. The default save has no steps and writes nothing.
    save().WriteTo(options.dataFolder);
    return options;
}

// Blank lines and lines that start with # are skipped, so a command script can carry notes.
void Obey(Driver& driver, std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    const std::string_view name = line.substr(0, line.find(' '));
    try {
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::runtime_error("no such command");
        // "tap Shop/Buy" calls tap with "Shop/Buy". A line without a space is all name, and its
        // argument is empty.
        command->second(driver, std::string(Trim(line.substr(name.size()))));
        // Lets a program that drives the game through pipes read the reply before it sends the
        // next command.
        std::fflush(stdout);
    } catch (const std::exception& error) {
        // Puts the failing line in front of the message. As main catches outside its loop, the
        // first failure ends the run and the remaining commands are not carried out.
        throw std::runtime_error(fmt::format("{}: {}", line, error.what()));
    }
}

}  // namespace
}  // namespace velvaro

// The try covers the whole body, so the driver is already destroyed when the handler prints the
// message and returns 1.
int main(int argc, char** argv) try {
    velvaro::Driver driver(velvaro::ParseOptions({argv + 1, argv + argc}));
    // Without a font no text has a size, and taps would go astray.
    velvaro::Font::Current();
    for (std::string line; std::getline(std::cin, line);) velvaro::Obey(driver, velvaro::Trim(line));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
