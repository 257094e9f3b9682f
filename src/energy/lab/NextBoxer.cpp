/*
 * Chooses the boxer for the current match: the star while he is on his way or counting down, else
 * the world's own boxer. It is no mere query, since a call may play the star sound, and each call
 * that picks the star announces him again.
 */
#include "energy/lab/NextBoxer.h"

#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/bus/GlobalEventType.h"

namespace ringside {

std::optional<NextBoxer> CallNextBoxer() {
    GameManager& economy = GameManager::Instance();
    if (economy.GetStarMp3()) {
        PlaySound(AudioDefine::star);
        // Clearing the flag keeps the next call from playing the sound again.
        economy.SetStarMp3(false);
    }
    const auto star = economy.GetStarBoxerItemDataById(economy.GetCurMatchId());
    if (star && (star->State == StarState::GoTheWay || star->State == StarState::CountDown)) {
        MsgDispatcher::SendMessage(LogicEvent::Logic_StarComeOn);
        return NextBoxer{.model = "StarMan_skin", .isStar = true};
    }
    const auto person = BoxerManager::Instance().GetBoxerByWorldID(economy.GetCurMatchId());
    const auto row = person ? economy.GetBoxerItemDataById(person->boxerInfoConfig->id) : nullptr;
    if (!row) return std::nullopt;
    return NextBoxer{.model = row->modelRes, .sex = row->sex};
}

}  // namespace ringside
