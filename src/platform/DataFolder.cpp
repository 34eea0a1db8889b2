/*
 * Finds, makes and holds the folder that a run stores its data in. Open creates the run's
 * DataFolder, whose constructor makes the folder, locks it through a descriptor and closes it to
 * other users; Path then answers from that object. The free functions below do the file-system
 * work and report failure by return value, which the class turns into exceptions or a warning.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace velvaro {

namespace fs = std::filesystem;

namespace {

void Make(const fs::path& folder) {
    if (const std::error_code error = MakeFolders(folder))
        throw std::runtime_error(fmt::format("{} cannot be made: {}", folder.string(), error.message()));
}

}  // namespace

fs::path DataFolder::Default() {
    fs::path path = UserFolder("XDG_DATA_HOME", ".local/share");
    if (path.empty()) throw std::runtime_error("There is no folder to keep the progress in: HOME is not set");
    Make(path);
    return path;
}

void DataFolder::Open(fs::path path) {
    MakeForTheRun<DataFolder>(std::move(path));
}

fs::path DataFolder::Path() {
    const auto* folder = FindForTheRun<DataFolder>();
    return folder ? folder->_path : fs::path{};
}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
    Make(_path);
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) throw std::runtime_error(fmt::format("{} cannot be opened: {}", _path.string(), strerror(errno)));
    // Only a lock held elsewhere stops the run; when locking fails for another reason, it goes on
    // without the lock.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(_lock);
        throw std::runtime_error(fmt::format("Velvaro is already running with the progress in {}", _path.string()));
    }
    // The stored settings hold the machine id, with which anyone could play as the player.
    if (!KeepToItsOwner(_lock, _path))
        Log::Warning("{} stays open to other users: {}", _path.string(), strerror(errno));
}

DataFolder::~DataFolder() {
    // Closing the descriptor also gives up the lock, so it stays open as long as the object lives.
    close(_lock);
}

fs::path UserFolder(const char* variable, const fs::path& inHome) {
    constexpr char kOwnFolder[] = "Quillmar/Velvaro";
    // A relative base is to be ignored, says the base-directory convention.
    if (const char* base = std::getenv(variable); base && *base == '/') return fs::path(base) / kOwnFolder;
    // With HOME as /home/player and inHome as .local/share, this gives
    // /home/player/.local/share/Quillmar/Velvaro.
    if (const char* home = std::getenv("HOME"); home && *home) return home / inHome / kOwnFolder;
    return {};
}

std::error_code MakeFolders(const fs::path& path) {
    std::error_code error;
    if (path.empty() || fs::is_directory(path, error)) return {};
    // Parents are made first; the recursion ends at a folder that exists, at the root, which is
    // its own parent, or at a relative path's first name.
    if (path.has_parent_path() && path.parent_path() != path) {
        if ((error = MakeFolders(path.parent_path()))) return error;
    }
    // EEXIST counts as success, because another process may have made the folder since the look
    // above.
    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    return {};
}

bool KeepToItsOwner(int descriptor, const fs::path& path) {
    struct stat status{};
    if (fstat(descriptor, &status) != 0) return false;
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0) return true;
    // Only the owner's bits are kept: 0755 becomes 0700, and 0644 becomes 0600.
    if (fchmod(descriptor, status.st_mode & S_IRWXU) != 0) return false;
    Log::Warning("{} was open to other users and is now the user's alone", path.string());
    return true;
}

}  // namespace velvaro
