/*
 * Runs a short timed presentation: the card pops up, a light turns behind it, and a routine
 * reports the end of the step and asks for closing. The light's update handle lives from OnOpen to
 * OnClose.
 */
#include "tutorial/DrawCardGuide.h"

#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/tween/Tweens.h"
#include "framework/update/UpdateManager.h"
#include "tutorial/GuideSystem.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr char kAtlas[] = "SE_Atlas";
constexpr float kPopSeconds = 0.3f;
constexpr float kShowSeconds = 2;
constexpr float kLightDegreesPerSecond = -30;

}  // namespace

void DrawCardGuide::OnOpen() {
    // Starts from nothing, so that the tween below has something to grow.
    m_Kuang_Go->SetLocalScale(Vector3{0});
    if (const auto employee =
            SuperEmployeeManager::Instance().GetSuperEmployeeById(SuperEmployeeManager::kFirstEmployee)) {
        m_card.m_Icon_Img.SetSprite(kAtlas, employee->Icon());
    }
    Tweens::Scale(*m_Kuang_Go.GetNode(), Vector3{1}, kPopSeconds);
    StartRoutine(FinishLater());
    m_lightHandle = UpdateManager::AddHandle({this, &DrawCardGuide::TurnLight});
}

void DrawCardGuide::OnClose() {
    // Setting the handle to 0 keeps a later close from removing the same handle again.
    UpdateManager::RemoveHandleById(std::exchange(m_lightHandle, 0));
}

void DrawCardGuide::TurnLight() const {
    // Scaled by frame time, the speed does not depend on the frame rate: a full turn takes 12
    // seconds.
    m_LightBg_Go->Rotate({0, 0, kLightDegreesPerSecond * Time::DeltaTime()});
}

Routine DrawCardGuide::FinishLater() {
    // The wait includes the 0.3 seconds of the pop, so the card stands at full size for about 1.7.
    co_await Seconds{kShowSeconds};
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::SuperEmloyeeAddOver);
    MsgDispatcher::SendMessage(LogicEvent::Logic_CloseDrawCardGuide);
}

}  // namespace ringside::GameFramework::UI
