#pragma once

#include <string>

namespace ringside {

/// The folders that the game writes to, made on first use below the runtime's data folder. Each ends in "/".
class GamePath {
public:
    static GamePath& Instance();
    GamePath();

    const std::string& RootPath() const { return m_rootPath; }
    std::string LogPath() const { return m_rootPath + "Log/"; }
    std::string UserDataPath() const { return m_rootPath + "UserData/"; }
    std::string StreamingAssetsPath() const { return m_dataFolder + "StreamingAssets"; }
    static std::string PlatformFolder() { return "Android"; }

    /// A folder that cannot be made shows up later, as writes that fail.
    static void CreateDirectory(const std::string& path);

private:
    std::string m_dataFolder;
    std::string m_rootPath;
};

}  // namespace ringside
