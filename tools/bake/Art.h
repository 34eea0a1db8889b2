// The folder of pictures (see docs/assets.md): turns sheets, shared parts and palettes into drawings.
#pragma once

#include "Drawing.h"
#include "SvgFile.h"

namespace velvaro::bake {

class Art {
public:
    explicit Art(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::vector<std::string> Atlases() const;
    // Throws a ContentError that names file and symbol.
    std::vector<Drawing> Drawings(const std::string& atlas);

private:
    const SvgFile& File(const std::filesystem::path& path);

    std::filesystem::path _folder;
    std::map<std::filesystem::path, SvgFile> _files;
};

}  // namespace velvaro::bake
