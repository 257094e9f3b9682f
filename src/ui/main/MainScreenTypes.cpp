/*
 * Registers the view classes of the main screen and the facilities, together with the
 * GaugeClearance component, in one call. Views and plain components go through separate templates,
 * so a new class has to join the list that matches its kind.
 */
#include "ui/main/MainScreenTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/framework/ViewTypes.h"
#include "ui/main/facility/BioLabMessagePanel.h"
#include "ui/main/facility/BioLabPanel.h"
#include "ui/main/facility/EnergyDevicePanel.h"
#include "ui/main/facility/EnergyValue.h"
#include "ui/main/hud/Background.h"
#include "ui/main/hud/BusinessPanel.h"
#include "ui/main/hud/ChangeBaseEffect.h"
#include "ui/main/hud/GlobaBuffInfoItem.h"
#include "ui/main/hud/MessagePanel.h"
#include "ui/main/hud/legacy/ClosedVenuePanel.h"

namespace ringside {

void RegisterMainScreenTypes() {
    RegisterViews<Background, BusinessPanel, MessagePanel, GlobaBuffInfoItem, ChangeBaseEffect, ClosedVenuePanel>();
    RegisterViews<BioLabMessagePanel, BioLabPanel, EnergyDevicePanel, EnergyValue>();
    RegisterComponents<GaugeClearance>();
}

}  // namespace ringside
