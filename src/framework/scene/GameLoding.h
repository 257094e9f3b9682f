#pragma once

#include "engine/scene/Script.h"

namespace ringside::GameFramework {

/// Covers the screen with an effect while the club is built or rebuilt. Effect 0 is for loading, and the others are
/// for the unlocking of worlds 2 and up.
class GameLoding final : public Script {
public:
    /// The game scene's; throws when there is none.
    static GameLoding& Instance();

    /// Calls `loadingCallBack` after `waitTimes` seconds, behind the effect, and `loadingOverCallBack` when the effect
    /// is over. The loading mask is up all the while.
    void PlayLoding(float waitTimes, Action loadingCallBack, Action loadingOverCallBack = {});
    void PlayUnLockWorldLoding(int wroldId, float waitTimes, Action loadingCallBack);
    void HideAll();

    std::vector<Handle<Node>> effects;
    /// The length of each effect in seconds.
    std::vector<int> effectsPlayTimes;

private:
    struct Play {
        int index;
        float waitTimes;
        Action loadingCallBack;
        Action loadingOverCallBack;
        bool isLoading;
    };

    void Awake() override;
    Routine PlayEffect(Play play);

    int m_plays = 0;
    int m_loadingPlays = 0;

    RINGSIDE_FIELDS(GameLoding, (Script), effects, effectsPlayTimes)
};

}  // namespace ringside::GameFramework
