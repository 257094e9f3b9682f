#include "ui/main/facility/EnergyValue.h"

#include "data/save/FacilityRecords.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "framework/util/Util.h"
#include "ui/main/common/SideColumn.h"
#include "ui/main/common/ViewHelpers.h"
#include "ui/main/facility/FacilityLevels.h"

#include <algorithm>

namespace ringside {
namespace {

/// Between the gauge and the lowest button, in canvas units.
constexpr float kClearance = 8;

}  // namespace

void EnergyValue::OnAwake() {
    GetNode().GetOrAddComponent<GaugeClearance>();
    Listen(LogicEvent::Logic_SingleSaveE,
           [this](const Args& args) { m_SaveProgress_Img.SetFillAmount(args.Get<float>(0)); });
    Listen(LogicEvent::Logic_RefreshMatchId, [this] { ShowEnergyIcon(m_Shandian_Img); });
    ShowEnergyIcon(m_Shandian_Img);
}

void EnergyValue::RefreshData(const Args& arg) {
    const auto data = arg.Get<std::shared_ptr<PipeItemData>>(0);
    const auto saveE = arg.Get<BigInteger>(1);
    m_Value_Text.SetText(ViewExtension::ToTextStr(saveE));
    if (!data) return;
    // The elevator holds what its record says times the boxer's multipliers, and so does the bar.
    const BigInteger capacity =
        Util::MulityWithFloat(Util::GetPowByString(data->totalEnergyAbsorption, true, true), FacilityMultiplier());
    m_Progress_Img.SetFillAmount(std::min(Util::Division(saveE, capacity), 1.0f));
}

void GaugeClearance::Start() {
    m_gauge = GetNode().Find("Canvas");
}

// The car and the view have moved by now, and the buttons stand where the last layout put them.
void GaugeClearance::LateUpdate() {
    Node* gauge = m_gauge.Get();
    const Handle<Camera> camera = Camera::Main();
    if (!gauge || !camera) return;
    const std::optional<Rect> band = Shared<SideColumn>().ScreenBand();
    const std::optional<Rect> drawn = ScreenRect(*gauge);
    Vector3 point = camera->WorldToScreenPoint(GetNode().Position());
    if (band && drawn) {
        const Vector2 half = drawn->Size() * 0.5f;
        const bool besideBand = point.x - half.x < band->max.x && point.x + half.x > band->min.x;
        const float highest = band->min.y - kClearance * Screen::Scale() - half.y;
        // Once the car has left the view at the top, its gauge goes with it rather than wait alone.
        const bool carInView = point.y < Screen::Size().y;
        if (besideBand && carInView && point.y > highest) {
            point.y = highest;
            gauge->SetPosition(camera->ScreenToWorldPoint(point));
            return;
        }
    }
    gauge->SetLocalPosition({});
}

}  // namespace ringside
