/*
 * Writes art sources into a temporary folder and runs the baker program on them there. The
 * constructor has already added that folder to the resources.
 */
#include "support/engine/TestArt.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Build.h"
#include "engine/core/Resources.h"

namespace velvaro {

TestArt::TestArt() {
    Resources::AddFolder(_folder.Path());
}

TestArt& TestArt::Write(const std::string& file, const std::string& content) {
    const auto path = _folder.Path() / "art" / file;
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is complete before Bake
    // runs.
    std::ofstream(path) << (file.ends_with(".svg") ? R"(<svg xmlns="http://www.w3.org/2000/svg">)" + content + "</svg>"
                                                   : content);
    return *this;
}

std::string TestArt::Bake() {
    // After the cd, the relative names and the cache fall inside the temporary folder.
    const std::string command =
        fmt::format("cd '{}' && XDG_CACHE_HOME=$PWD '{}' atlases art Atlases >output 2>&1", _folder.Path().string(),
                    (Build::OutputFolder() / "bin/velvaro-bake").string());
    _succeeded = std::system(command.c_str()) == 0;
    std::ifstream output(_folder.Path() / "output");
    return {std::istreambuf_iterator<char>(output), {}};
}

}  // namespace velvaro
