#pragma once

#include "ui/framework/View.h"

namespace ringside {

/// Two badges under the top bar: the time left of the world-wide buff, and of the star boxer's stay.
class GlobaBuffInfoItem final : public Widget {
public:
    void OnAwake() override;

private:
    void OnUpdate();
    void ShowBuff(int worldId) const;
    void ShowStar(int worldId) const;

    BoundNode m_SupuerBoxer_Go = Bind("SupuerBoxer#go");
    BoundText m_SupuerBoxerTimetxt_Text = Bind("SupuerBoxer#go/Mark/SupuerBoxerTimetxt#text");
    BoundNode m_Finger_Go = Bind("Finger#go");
    BoundText m_FingerTimetxt_Text = Bind("Finger#go/Mark/FingerTimetxt#text");

    /// The game time of the last look at the economy.
    double weekTimes = 0;
};

}  // namespace ringside
