#include "platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace ringside {

FolderLock::FolderLock(const std::string& folder) {
    // If the folder cannot be made, opening the file says why.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_file = open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_file < 0) throw std::runtime_error(fmt::format("cannot keep saves in {}: {}", folder, std::strerror(errno)));

    if (flock(m_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_file);
        throw std::runtime_error(fmt::format("the game is already running with the saves in {}", folder));
    }
}

FolderLock::~FolderLock() {
    close(m_file);
}

}  // namespace ringside
