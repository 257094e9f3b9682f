#pragma once

#include "economy/superemployees/SuperEmployeeData.h"
#include "ui/framework/Bound.h"

namespace ringside::GameFramework::UI {

/// The face of a super employee's card, as the tutorial and every draw show it.
class SuperEmployeeCard {
public:
    /// `frame` is the path from `root` to the card's frame.
    SuperEmployeeCard(const Node& root, const std::string& frame);

    /// The head, the frame of the employee's quality and the points drawn, without any mark.
    void Show(const SuperEmployeeData& employee, int gained) const;
    /// An employee whom a draw has just recruited, as it left them.
    void ShowRecruit(const SuperELvStateData& drawn) const;
    void ShowLevel(int level) const;
    void ShowExp(int exp, int needed) const;

    BoundImage m_Kuang_Img;
    BoundImage m_Icon_Img;
    BoundText m_Level_Text;
    BoundImage m_Progress_Img;
    BoundText m_ProgressValue_Text;
    BoundText m_LastExp_Text;
    BoundNode m_UnlockMark_Go;
    BoundNode m_UpArrow_Go;
};

}  // namespace ringside::GameFramework::UI
