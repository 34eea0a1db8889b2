/*
 * Looks up content by path, first among the provided texts and then in the folders, where the
 * first match wins. Parsed YAML is kept for the run and shared by its callers. Provide drops the
 * parsed entry it replaces, which ends the references that ReadYaml gave out for it. AddFolder
 * leaves parsed entries alone, so it belongs before the reads it should affect.
 */
#include "engine/core/Resources.h"

#include <fmt/format.h>

#include <deque>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/Build.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace velvaro::Resources {
namespace {

namespace fs = std::filesystem;

struct Library {
    // What the build makes from the sources lies beside them in the search.
    std::deque<fs::path> folders{Build::SourceFolder() / "assets", Build::OutputFolder() / "assets"};
    std::map<std::string, std::string> provided;
    std::map<std::string, Yaml, std::less<>> parsed;
};

std::string FileName(std::string_view path, std::string_view ending) {
    return std::string(path).append(ending);
}

}  // namespace

std::optional<fs::path> Find(std::string_view path, std::string_view ending) {
    // Joining a folder with a path that starts with a slash would discard the folder.
    if (path.starts_with('/') || Contains(path, "..")) return std::nullopt;
    for (const fs::path& folder : ForTheRun<Library>().folders) {
        std::error_code error;
        // With an error code, an absent folder counts as no match instead of throwing.
        if (fs::path file = folder / FileName(path, ending); fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

bool Exists(std::string_view path, std::string_view ending) {
    return ForTheRun<Library>().provided.contains(FileName(path, ending)) || Find(path, ending);
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    // Sorts the paths and merges those found under several roots.
    std::set<std::string> paths;
    for (const fs::path& root : ForTheRun<Library>().folders) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            // A file ui/menu.yaml below the root is listed as ui/menu, the form that Find takes.
            if (entry.path().extension() == ending)
                paths.insert(entry.path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

std::string ReadText(std::string_view path, std::string_view ending) {
    const auto& provided = ForTheRun<Library>().provided;
    if (const auto found = provided.find(FileName(path, ending)); found != provided.end()) return found->second;

    std::ifstream file(Find(path, ending).value_or(""), std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}{}: no such resource", path, ending));
    return {std::istreambuf_iterator<char>(file), {}};
}

const Yaml& ReadYaml(std::string_view path) {
    auto& parsed = ForTheRun<Library>().parsed;
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    // A map never moves its entries, so the reference survives later insertions. If reading or
    // parsing throws, nothing is stored and the next call tries again.
    return parsed.emplace(path, Yaml::Parse(ReadText(path, ".yaml"), FileName(path, ".yaml"))).first->second;
}

void Provide(std::string file, std::string text) {
    auto& library = ForTheRun<Library>();
    // Parsed entries are keyed without the ending, provided ones with it. This comes first because
    // file is moved from below.
    library.parsed.erase(fs::path(file).replace_extension());
    library.provided[std::move(file)] = std::move(text);
}

void AddFolder(fs::path folder) {
    ForTheRun<Library>().folders.push_front(std::move(folder));
}

}  // namespace velvaro::Resources
