/*
 * Registers the component and view classes of the fight, so that templates can refer to them. It
 * keeps no state of its own; the lists of types are all there is to maintain, and each class named
 * here needs its header included above, since the registration is a template over the type.
 */
#include "fight/FightTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "fight/characters/BoxingBabyEntity.h"
#include "fight/characters/NPCMono.h"
#include "fight/characters/RefereeEntity.h"
#include "fight/characters/ToIdle.h"
#include "fight/legacy/BossPanels.h"
#include "fight/legacy/BoxItem.h"
#include "fight/legacy/PlayerControl.h"
#include "fight/legacy/SkillStates.h"
#include "fight/purse/GlodObject.h"
#include "fight/purse/GoldEmission.h"
#include "fight/widgets/BoxerEnergyValue.h"
#include "fight/widgets/Comboo.h"
#include "fight/widgets/VictoryGetMoney.h"
#include "ui/framework/ViewTypes.h"

namespace ringside {

void RegisterFightTypes() {
    RegisterComponents<PlayerControl>();
    RegisterViews<BossItem, KillBossScenePanel, Blood>();
    RegisterComponents<RefereeEntity, BoxingBabyEntity, NPCMono, ToIdle, PlayerClickToIdle>();
    RegisterComponents<GoldEmission, GlodObject, Comboo, MyBoxerSkillState, EnemySkillState>();
    RegisterViews<BoxerEnergyValue, VictoryGetMoney, BoxItem>();
}

}  // namespace ringside
