#include "ui/main/staff/EmployeeFace.h"

#include "club/staff/EmployeeData.h"
#include "club/staff/EmpoyeeExtension.h"
#include "framework/time/TimeUnits.h"

#include <fmt/core.h>

namespace ringside {

EmployeeFace::EmployeeFace(const Node& card, const std::string& nameBlock, const std::string& skillBlock)
    : m_ImgQuality_Img(Binding{card, "Head/imgQuality#img"}),
      m_Icon_Img(Binding{card, "Head/Icon#img"}),
      m_TxtName_Text(Binding{card, nameBlock + "/txtName#text"}),
      m_TxtQuality_Text(Binding{card, nameBlock + "/txtName#text/txtQuality#text"}),
      m_ImgskillIcon_Img(Binding{card, skillBlock + "/ImgskillIcon#img"}),
      m_TxtSkillName_Text(Binding{card, skillBlock + "/txtSkillName#text"}),
      m_TxtDes_Text(Binding{card, skillBlock + "/txtDes#text"}) {}

void EmployeeFace::Show(const EmployeeData& employee) const {
    m_Icon_Img.SetSprite("EmployeeIcon", employee.icon);
    m_Icon_Img.SetNativeSize();
    m_ImgQuality_Img.SetSprite("common", fmt::format("Quality{}", static_cast<int>(employee.employeeQuality)));
    m_TxtName_Text.SetText(employee.m_Name);
    m_TxtQuality_Text.SetText("(" + EmpoyeeExtension::ToName(employee.employeeQuality) + ")");
    m_TxtQuality_Text.SetColor(EmpoyeeExtension::ToColor(employee.employeeQuality));

    const auto skill = employee.SkillData();
    m_ImgskillIcon_Img.SetSprite("SkillIcon", fmt::format("skill{}", skill->skillType));
    m_TxtSkillName_Text.SetText(fmt::format("{}m", skill->duration / kSecondsPerMinute));
    m_TxtDes_Text.SetText(skill->des);
}

}  // namespace ringside
