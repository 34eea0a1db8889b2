// Sheets written by a test and baked by the real baker. Their sprites join the game's own for this run, provided that
// none has been looked up yet.
#pragma once

#include <string>

#include "engine/core/TempFolder.h"

namespace velvaro {

class TestArt {
public:
    TestArt();

    // A file below the art folder. For an SVG file, give only what lies inside its root.
    TestArt& Write(const std::string& file, const std::string& content);
    // What the baker printed.
    std::string Bake();
    bool Succeeded() const { return _succeeded; }
    std::filesystem::path Baked() const { return _folder.Path() / "Atlases"; }

private:
    TempFolder _folder;
    bool _succeeded = false;
};

}  // namespace velvaro
