#pragma once

#include "ui/framework/View.h"

#include <tsl/ordered_map.h>

namespace ringside {

struct BoostItemData;

/// Counts the current world's boosts down and shows them. Nothing else writes the reward multiplier.
class HudBoosts final : public IBehaviourView {
public:
    /// The reward multiplier, which is 1 while no boost runs.
    static float Multiplier();

    void OnAwake() override;
    /// Starts afresh from the saved boosts.
    void InitData();
    bool HasStarted() const { return m_hasStarted; }

private:
    struct RunningBoost {
        std::shared_ptr<BoostItemData> record;
        /// What it added to the multiplier.
        float weight = 0;
    };

    static std::vector<RunningBoost> ShortestFirst();
    void EveryHandleOne(int id, int secondsLeft);
    void SecCompleteOne(int id);
    void RefreshRewardMultly() const;

    BoundText m_Mult_Text = Bind("upBg/moneyBg#go/mult#text");
    BoundText m_CountTime_Text = Bind("upBg/moneyBg#go/countTime#text");

    /// By the id of their count-down, the shortest first.
    tsl::ordered_map<int, RunningBoost> serIdDic;
    bool m_hasStarted = false;
};

}  // namespace ringside
