#pragma once

#include "data/save/WorldRecords.h"
#include "economy/controls/Control.h"
#include "engine/core/BigInteger.h"
#include "engine/tween/Tween.h"

namespace ringside {
class MatchAgent;
}

namespace ringside::GameFramework::LogicControl {

/// Changes and unlocks worlds, moves rivals, gathers the other worlds' money, and owns the bout in the ring.
class MatchControl final : public Singleton<MatchControl, Control> {
public:
    void OnInit() override;

    /// Empty between bouts.
    const Handle<MatchAgent>& Bout() const { return normalMatchAgent; }

private:
    struct Choice {
        int chooseId;
        /// What the world has earned meanwhile.
        BigInteger getMoney;
    };

    // A request waits here until the loading effect covers the screen. A later one replaces it.
    void CutWorld(const Args& arg);
    void EnterChosenWorld();
    void UnLockMatch(const Args& arg);
    void OpenChosenWorld();

    void UpMatch(const Args& arg);
    void UpRival(const Args& arg);
    void ReduceRival(const Args& arg);
    void GainOffLineMoney(const Args& arg);

    void CreateNormalMatchAgent(const Args& arg);
    void NormalMatchVictory();
    void Logic_NormalMatchFailure();
    void ClearBout();

    std::optional<Choice> m_choice;
    std::shared_ptr<MatchItemData> UnLockMatchdata;
    Tween moneyBgDo;
    Owned<MatchAgent> normalMatchAgent;
    std::string m_victoryChannel;
    std::string m_failureChannel;
};

}  // namespace ringside::GameFramework::LogicControl
