#pragma once

#include "ui/framework/Bound.h"

namespace ringside {

struct EmployeeData;

/// What every card shows of an employee: portrait, name, quality and skill.
class EmployeeFace {
public:
    /// The name lies below `nameBlock` of the card, the skill below `skillBlock`.
    EmployeeFace(const Node& card, const std::string& nameBlock, const std::string& skillBlock);

    void Show(const EmployeeData& employee) const;

    BoundImage m_ImgQuality_Img;
    BoundImage m_Icon_Img;
    BoundText m_TxtName_Text;
    BoundText m_TxtQuality_Text;
    BoundImage m_ImgskillIcon_Img;
    /// The skill's length.
    BoundText m_TxtSkillName_Text;
    BoundText m_TxtDes_Text;
};

}  // namespace ringside
