#pragma once

#include "data/save/UserDataPrefs.h"

namespace ringside {

namespace UserDataKey {
inline constexpr char soundVolume[] = "userDataKey_soundVolume";
}

/// The player's one setting. It lives in the variable store, so every start begins with the sound on.
class SettingManager {
public:
    static float SoundVolume() { return UserDataPrefs::GetFloat(UserDataKey::soundVolume, 1); }
    /// Sounds under way follow only once "GlobalVolumeChange" is sent.
    static void SetSoundVolume(float volume) { UserDataPrefs::SetFloat(UserDataKey::soundVolume, volume); }
};

}  // namespace ringside
