// The folder in which this run keeps what it stores. One run at a time may hold it.
#pragma once

#include <filesystem>
#include <system_error>

namespace velvaro {

class DataFolder {
public:
    // The user's own, Quillmar/Velvaro under XDG_DATA_HOME, made if need be. Throws, naming the folder and why, when it
    // cannot be.
    static std::filesystem::path Default();
    // Takes the folder for this run, making it if need be. Throws, naming the folder and why, when it cannot be had or
    // another copy of the game holds it.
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

// The game's own folder, Quillmar/Velvaro, under the base folder that the variable names (when it is absolute), else
// under the given folder of the home; empty when neither is set.
std::filesystem::path UserFolder(const char* variable, const std::filesystem::path& inHome);
// Makes the folder and whatever it lacks above it; what it makes, the user alone may enter.
std::error_code MakeFolders(const std::filesystem::path& path);
// Closes what the descriptor has open to others, when they may read, write or enter it, and says so. Whoever read it
// before may still know what it held. False, with errno set, when it cannot be closed.
bool KeepToItsOwner(int descriptor, const std::filesystem::path& path);

}  // namespace velvaro
