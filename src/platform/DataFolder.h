// The folder in which this run keeps what it stores. One run at a time may hold it.
#pragma once

#include <filesystem>

namespace velvaro {

class DataFolder {
public:
    // The user's own: Quillmar/Velvaro under XDG_DATA_HOME.
    static std::filesystem::path Default();
    // Takes the folder for this run. Throws when another copy of the game holds it.
    static void Open(std::filesystem::path path);
    // Empty in a run that has opened none and so stores nothing.
    static std::filesystem::path Path();

    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

private:
    std::filesystem::path _path;
    int _lock;
};

}  // namespace velvaro
