// An empty folder that is removed with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace velvaro {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "velvaro-XXXXXX";
        // mkdtemp writes the final name over the X's in place, so the pattern is the folder's path
        // only after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder can be made");
        _path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace velvaro
