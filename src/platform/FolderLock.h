#pragma once

#include <string>

namespace ringside {

/// Keeps a second game from writing into the same saves. The system lifts the lock however the process ends.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws, with a message for the player, when it is taken or unusable; one
    /// without the right to write is used all the same.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_file = -1;
};

}  // namespace ringside
