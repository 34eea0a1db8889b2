// velvaro-bake: turns the SVG sheets into atlases, or shows an atlas as a contact sheet.
#include <glib.h>
#include <unistd.h>

#include <set>

#include "Art.h"
#include "Atlas.h"
#include "ContactSheet.h"
#include "engine/core/Strings.h"

namespace velvaro::bake {
namespace {

namespace fs = std::filesystem;

constexpr auto kUsage =
    "usage: velvaro-bake atlases ART-FOLDER OUT-FOLDER\n       velvaro-bake sheet ATLAS OUT.png [PART-OF-NAME]";
// Counted from the last use, as BakeAll renews the time of each entry it takes.
constexpr std::chrono::days kCacheLife{7};

// Baked atlases by key, shared by every build of this user. Without a cache folder, one beside the output serves.
fs::path OpenCache(const fs::path& out) {
    fs::path cache = fs::path(g_get_user_cache_dir()) / "velvaro" / "atlases";
    std::error_code ignored;
    fs::create_directories(cache, ignored);
    // Also catches a folder that could not be created, since access fails on a missing path. If
    // this second folder cannot be made either, the exception ends the run.
    if (access(cache.c_str(), W_OK) != 0) fs::create_directories(cache = out / ".." / "cache");
    for (const auto& entry : fs::directory_iterator(cache)) {
        const auto used = entry.last_write_time(ignored);
        // Errors are passed over because another build may be clearing the same entry. Drafts left
        // by a build that broke off go this way too.
        if (!ignored && used < fs::file_time_type::clock::now() - kCacheLife) fs::remove_all(entry, ignored);
    }
    return cache;
}

void BakeAll(const fs::path& artFolder, const fs::path& out) {
    fs::create_directories(out);
    const fs::path cache = OpenCache(out);
    Art art(artFolder);
    std::set<fs::path> current;
    for (const std::string& atlas : art.Atlases()) {
        const std::vector<Drawing> drawings = art.Drawings(atlas);
        const fs::path cached = cache / AtlasKey(atlas, drawings);
        // An entry gets its final name only after it is fully baked, so one that exists is
        // complete.
        if (!fs::exists(cached)) {
            fmt::print("Baking {} ({} sprites)\n", atlas, drawings.size());
            // Another build may be baking the same; whichever renames first wins.
            const fs::path draft = cache / fmt::format("draft-{:x}", g_random_int());
            fs::create_directory(draft);
            BakeAtlas(atlas, drawings, draft);
            std::error_code beaten;
            // The draft lies in the cache itself, so that this is a plain rename within one file
            // system. It fails when another build has already put a filled folder there; the draft
            // is then deleted and the other's files are used. After a successful rename there is
            // no draft left to delete.
            fs::rename(draft, cached, beaten);
            fs::remove_all(draft);
        }
        fs::last_write_time(cached, fs::file_time_type::clock::now());
        for (const auto& file : fs::directory_iterator(cached)) {
            const fs::path copy = *current.insert(out / file.path().filename()).first;
            // Names contain the key, so a file of the same name and size is taken as current. The
            // size tells apart a copy that was cut short.
            if (!fs::exists(copy) || fs::file_size(copy) != file.file_size())
                fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        }
    }
    // Removes what earlier runs left for atlases that have since changed or gone. It comes after
    // the loop, so an error in any drawing leaves the old files in place. Files with other endings
    // stay.
    for (const auto& file : fs::directory_iterator(out)) {
        const fs::path ending = file.path().extension();
        if ((ending == ".atlas" || ending == ".page") && !current.contains(file)) fs::remove(file);
    }
}

void ShowAtlas(const std::string& atlas, const fs::path& png, std::string_view filter) {
    Art art(VELVARO_ART_DIR);
    if (const auto all = art.Atlases(); std::ranges::find(all, atlas) == all.end())
        throw std::runtime_error(fmt::format("there is no atlas {}, only {}", atlas, Join(all, ", ")));
    std::vector<Drawing> drawings = art.Drawings(atlas);
    // An empty filter keeps every drawing.
    std::erase_if(drawings, [&](const Drawing& drawing) { return !Contains(drawing.name, filter); });
    // WriteContactSheet cannot lay out an empty list.
    if (drawings.empty())
        throw std::runtime_error(fmt::format("no sprite of {} has \"{}\" in its name", atlas, filter));
    WriteContactSheet(drawings, png);
}

void Run(const std::vector<std::string>& words) {
    if (words.size() == 3 && words[0] == "atlases") {
        BakeAll(words[1], words[2]);
    } else if ((words.size() == 3 || words.size() == 4) && words[0] == "sheet") {
        ShowAtlas(words[1], words[2], words.size() == 4 ? words[3] : "");
    } else {
        // Wrong arguments end like any other error: main prints the message, here the usage, and
        // returns 1.
        throw std::runtime_error(kUsage);
    }
}

}  // namespace
}  // namespace velvaro::bake

int main(int argc, char** argv) {
    try {
        velvaro::bake::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
