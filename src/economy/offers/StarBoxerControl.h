#pragma once

#include "economy/controls/Control.h"
#include "economy/offers/OfferTiming.h"

#include <map>

namespace ringside::GameFramework::LogicControl {

/// Times each world's star boxer: an invitation, the way there, a stay of two minutes, and a pause.
class StarBoxerControl final : public Singleton<StarBoxerControl, Control> {
public:
    void OnInit() override;
    void OnDispose() override;

private:
    static constexpr DelayRange kUsualDelay{180, 181};

    void InitStarBoxer();
    void ModuleOpen();
    void InitDicAndEvent();
    void Update() override;

    void ArmInvitation(int world, int seconds);
    void ArmInvitation(int world) { ArmInvitation(world, m_timing.NextDelay()); }
    /// The invitation is due.
    void EverySec(int world);
    void NotInviteClose();
    void InviteStarBoxer();

    void StarComeOn();
    /// Counts the stay down from the seconds that the world's record has left.
    void UsetEvent(int world);
    void EndStay(int world);
    void RefreshWorldStarBoxer();
    void ReplaceBoxer();

    OfferTiming m_timing{kUsualDelay};
    // The running count-downs by world.
    std::map<int, int> timeDic;
    std::map<int, int> showStarCountDownDic;
};

}  // namespace ringside::GameFramework::LogicControl
