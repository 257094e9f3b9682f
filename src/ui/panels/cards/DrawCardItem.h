#pragma once

#include "engine/tween/Tween.h"
#include "tutorial/SuperEmployeeCard.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// A dealt card. It replays, point by point, the experience that the draw gave to its employee, and pays diamonds for
/// the points that the last level had no room for.
class DrawCardItem final : public Widget {
public:
    static constexpr float kScale = 0.5f;

    /// Takes a shared SuperELvStateData.
    void RefreshData(const Args& arg) override;
    void OnDestroy() override { PaySurplus(); }

private:
    Routine Anim();
    int Threshold(int level) const;
    void ShowLevelUp(bool isRecruited);
    void PaySurplus();

    SuperEmployeeCard m_card{GetNode(), "kuang#img"};
    BoundText m_name = Bind("kuang#img/Name");
    BoundText m_surplus = Bind("kuang#img/Surplus/Value");
    BoundNode m_surplusTag = Bind("kuang#img/Surplus");

    std::shared_ptr<SuperELvStateData> data;
    std::shared_ptr<SuperEmployeeData> employeeData;
    int m_diamondsOwed = 0;
    Tween tweener;
    Tween progressTweener;
    Tween levelTweener;
    Tween arrowTweener;
    Tween lockTweener;
};

}  // namespace ringside::GameFramework::UI
