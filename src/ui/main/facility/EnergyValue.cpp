#include "ui/main/facility/EnergyValue.h"

#include "data/save/FacilityRecords.h"
#include "framework/util/Util.h"
#include "ui/main/common/ViewHelpers.h"
#include "ui/main/facility/FacilityLevels.h"

#include <algorithm>

namespace ringside {

void EnergyValue::OnAwake() {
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

}  // namespace ringside
