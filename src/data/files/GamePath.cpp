/*
 * Fixes the game's folder paths from the runtime's data folder and makes them when the shared
 * instance is constructed.
 */
#include "data/files/GamePath.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace ringside {

GamePath& GamePath::Instance() {
    return Shared<GamePath>();
}

GamePath::GamePath() : m_dataFolder(Runtime::Current().Settings().dataFolder) {
    if (m_dataFolder.empty()) throw std::logic_error("The runtime was given no data folder");
    if (!m_dataFolder.ends_with('/')) m_dataFolder += '/';
    m_rootPath = m_dataFolder + "LocalFile/";
    // Making these two also makes the root above them, as create_directories adds missing parents.
    CreateDirectory(LogPath());
    CreateDirectory(UserDataPath());
}

void GamePath::CreateDirectory(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
}

}  // namespace ringside
