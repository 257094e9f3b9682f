/*
 * Fills the nodes of one employee card from employee data. The constructor binds every node by its
 * path below the frame, and the show methods then write to those bindings. Show leaves the level
 * and the experience bar alone, so a caller that wants them follows it with ShowLevel and ShowExp,
 * as ShowRecruit does.
 */
#include "tutorial/SuperEmployeeCard.h"

#include "economy/superemployees/SuperEmployeeManager.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {
namespace {

constexpr char kAtlas[] = "SE_Atlas";

}  // namespace

SuperEmployeeCard::SuperEmployeeCard(const Node& root, const std::string& frame)
    : m_Kuang_Img(Binding{root, frame}),
      m_Icon_Img(Binding{root, frame + "/icon#img"}),
      m_Level_Text(Binding{root, frame + "/level#text"}),
      m_Progress_Img(Binding{root, frame + "/progressBg/progress#img"}),
      m_ProgressValue_Text(Binding{root, frame + "/progressBg/progressValue#text"}),
      m_LastExp_Text(Binding{root, frame + "/lastExp#text"}),
      m_UnlockMark_Go(Binding{root, frame + "/unlockMark#go"}),
      m_UpArrow_Go(Binding{root, frame + "/upArrow#go"}) {}

void SuperEmployeeCard::Show(const SuperEmployeeData& employee, int gained) const {
    m_Icon_Img.SetSprite(kAtlas, employee.Icon());
    m_LastExp_Text.SetText(fmt::format("+{}", gained));
    m_UnlockMark_Go.SetActive(false);
    m_UpArrow_Go.SetActive(false);
    // A quality outside these three leaves the frame with the sprite it had.
    switch (employee.eEmployee()) {
        case EEmployeeQuality::normal: m_Kuang_Img.SetSprite(kAtlas, "green"); break;
        case EEmployeeQuality::medium: m_Kuang_Img.SetSprite(kAtlas, "blue"); break;
        case EEmployeeQuality::advanced: m_Kuang_Img.SetSprite(kAtlas, "purple"); break;
    }
}

void SuperEmployeeCard::ShowRecruit(const SuperELvStateData& drawn) const {
    const auto employee = SuperEmployeeManager::Instance().GetSuperEmployeeById(drawn.id);
    // An unknown id leaves the card as it was.
    if (!employee) return;
    Show(*employee, drawn.Exp);
    ShowLevel(employee->level);
    ShowExp(employee->Exp, employee->MaxExp);
    // This has to come after Show, which hides the mark.
    m_UnlockMark_Go.SetActive(true);
}

void SuperEmployeeCard::ShowLevel(int level) const {
    m_Level_Text.SetText(fmt::format("Level {}", level));
}

void SuperEmployeeCard::ShowExp(int exp, int needed) const {
    // The casts keep the fraction: 30 of 120 fills 0.25 of the bar, where integer division would
    // give 0.
    m_Progress_Img.SetFillAmount(static_cast<float>(exp) / static_cast<float>(needed));
    m_ProgressValue_Text.SetText(fmt::format("{}/{}", exp, needed));
}

}  // namespace ringside::GameFramework::UI
