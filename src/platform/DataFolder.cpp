#include "platform/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Run.h"

namespace velvaro {

std::filesystem::path DataFolder::Default() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Quillmar", "Velvaro"), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("There is no folder to keep the progress in: {}", SDL_GetError()));
    return path.get();
}

void DataFolder::Open(std::filesystem::path path) {
    MakeForTheRun<DataFolder>(std::move(path));
}

std::filesystem::path DataFolder::Path() {
    const auto* folder = FindForTheRun<DataFolder>();
    return folder ? folder->_path : std::filesystem::path{};
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    std::filesystem::create_directories(_path);
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) throw std::system_error(errno, std::generic_category(), _path);
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw std::runtime_error(fmt::format("Velvaro is already running with the progress in {}", _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

}  // namespace velvaro
