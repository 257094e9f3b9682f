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
namespace {

bool CannotWrite(int error) {
    return error == EROFS || error == EACCES || error == EPERM;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const std::string lock = folder + "/.lock";
    m_file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The saves of a folder without the right to write are played all the same, and the game tells the player that
    // it cannot save. A lock file that is there is taken through reading it; where there is none, nothing can be
    // written anyway.
    if (m_file < 0 && (CannotWrite(errno) || (errno == ENOENT && CannotWrite(made.value())))) {
        m_file = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_file < 0) return;
    }
    // If the folder cannot be made, opening the file says why.
    if (m_file < 0) throw std::runtime_error(fmt::format("cannot keep saves in {}: {}", folder, std::strerror(errno)));

    if (flock(m_file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_file);
        throw std::runtime_error(fmt::format("the game is already running with the saves in {}", folder));
    }
}

FolderLock::~FolderLock() {
    if (m_file >= 0) close(m_file);
}

}  // namespace ringside
