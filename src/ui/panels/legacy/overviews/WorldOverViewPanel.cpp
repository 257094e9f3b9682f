/*
 * Writes the worlds' income multipliers through one helper, so that the fixed head line and the
 * pooled rows show the same figures. The world being played goes to the head and is left out of
 * the rows.
 */
#include "ui/panels/legacy/overviews/WorldOverViewPanel.h"

#include "economy/GameManager.h"
#include "engine/core/NumberText.h"
#include "framework/resource/ResPathDefine.h"

namespace ringside::GameFramework::UI {
namespace {

void ShowWorld(const OverviewLine& line, const MatchItemData& world) {
    // The sprite's name is built from the id, as in "EnergyIcon3" for world 3, so a new world
    // needs a sprite named to match.
    line.m_Shandian1_Img.SetSprite("WorldIcon", "EnergyIcon" + std::to_string(world.id));
    line.m_CurMoney_Text.SetText(GeneralText(GameManager::Instance().WorldMu(world.id)));
    line.m_MatchName_Text.SetText(world.name);
    line.m_MatchIcon_Img.SetSprite("WorldIcon", world.icon);
}

}  // namespace

void MatchViewitem::RefreshData(const Args& arg) {
    if (const auto data = arg.Get<std::shared_ptr<MatchItemData>>(0)) ShowWorld(m_line, *data);
}

void WorldOverViewPanel::Fill(const OverviewLine& head) {
    const GameManager& game = GameManager::Instance();
    ShowWorld(head, *game.GetCurMatchItemData());
    for (const auto& [id, world] : game.GetMatchDic()) {
        if (id != game.GetCurMatchId()) AddRow(ResPathDefine::WidgetPath::MatchViewitem, {world});
    }
}

}  // namespace ringside::GameFramework::UI
