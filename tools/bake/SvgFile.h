// What the baker needs of one SVG file: its styles and every element that has an id, each as text.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velvaro::bake {

using Attributes = std::map<std::string, std::string>;

struct SvgFile {
    struct Symbol {
        int line;
        // Its own, over those of the root.
        Attributes attributes;
        std::string text;
    };

    // Throws ContentError when it is missing or not well formed.
    explicit SvgFile(const std::filesystem::path& file);

    Attributes rootAttributes;
    std::string styles;
    // By id.
    std::map<std::string, std::string> parts;
    // Those directly under the root.
    std::vector<Symbol> symbols;
};

std::string ReadFile(const std::filesystem::path& file);

}  // namespace velvaro::bake
