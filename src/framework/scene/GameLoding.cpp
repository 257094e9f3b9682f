#include "framework/scene/GameLoding.h"

#include "engine/core/Runtime.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside::GameFramework {
namespace {

/// How long an effect stays after the callback when its own length has run out by then.
constexpr float kOvertime = 1;

}  // namespace

GameLoding& GameLoding::Instance() {
    return *Shared<Handle<GameLoding>>();
}

void GameLoding::Awake() {
    Shared<Handle<GameLoding>>() = this;
    HideAll();
}

void GameLoding::PlayLoding(float waitTimes, Action loadingCallBack, Action loadingOverCallBack) {
    MsgDispatcher::SendMessage(LogicEvent::Logic_OpenLodindMarkUI, {true});
    StartRoutine(PlayEffect({0, waitTimes, std::move(loadingCallBack), std::move(loadingOverCallBack), true}));
}

void GameLoding::PlayUnLockWorldLoding(int wroldId, float waitTimes, Action loadingCallBack) {
    StartRoutine(PlayEffect({wroldId - 1, waitTimes, std::move(loadingCallBack), {}, false}));
}

void GameLoding::HideAll() {
    for (const Handle<Node>& effect : effects) effect->SetActive(false);
}

Routine GameLoding::PlayEffect(Play play) {
    const float rest = static_cast<float>(effectsPlayTimes.at(play.index)) - play.waitTimes;
    Node& effect = *effects.at(play.index);
    // From its beginning, even if an earlier play still shows it.
    effect.SetActive(false);
    effect.SetActive(true);
    ++m_plays;
    if (play.isLoading) ++m_loadingPlays;
    co_await Seconds{play.waitTimes};

    // A callback that fails is reported, but must not leave the screen covered for good.
    Guarded(play.loadingCallBack);
    co_await Seconds{rest > 0 ? rest : kOvertime};

    // When plays overlap, the last one to end uncovers the screen.
    if (--m_plays == 0) HideAll();
    if (!play.isLoading) co_return;
    Guarded(play.loadingOverCallBack);
    if (--m_loadingPlays == 0) MsgDispatcher::SendMessage(LogicEvent::Logic_OpenLodindMarkUI, {false});
}

}  // namespace ringside::GameFramework
