/*
 * Lists the ring girls of the current stage and offers each one's next level for money. OnAwake
 * makes one ItemBuff for each layer and files it in items under that layer. A click sends the
 * row's girl in a message, and RefreshBuffItem redraws a single row when a refresh message names
 * its layer.
 */
#include "ui/panels/legacy/bag/BuffPanel.h"

#include "economy/GameManager.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/layout/Layout.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/MoneyText.h"
#include "ui/framework/UITools.h"

namespace ringside::GameFramework::UI {

using namespace LogicEvent;

void ItemBuff::RefreshData(const Args& arg) {
    data = arg.Get<std::shared_ptr<RingGirlItemData>>(0);
    m_Name_Text.SetText(data->name);
    m_LevellBL_Text.SetNumber(data->levelOne);
    m_PersonImage_Img.SetSprite("图集", data->icon);

    const bool hasNextLevel = data->levelOne < data->maxProp;
    m_AdditionButton_Btn.SetActive(hasNextLevel);
    // At the highest level there is no next price to look up, so spend1 keeps its old value behind
    // a hidden button.
    if (!hasNextLevel) return;
    // The price is that of the level to come: a girl at level 4 asks for the cost of level 5.
    spend1 = GameManager::Instance().GetRingGrilCost(data->layer, data->levelOne + 1);
    m_AdditionSpendLbl_Text.SetText(Util::BigToString(spend1));
    RefreshMoney();
}

bool ItemBuff::CanLevelUp() const {
    const GameManager& game = GameManager::Instance();
    // data is null until the first RefreshData, so it is tested before its layer is read.
    return data && game.GetCurMoney() >= spend1 && game.GetIsOpenByType(data->layer);
}

void ItemBuff::OnAdditionButtonClick() const {
    // Another purchase may have emptied the wallet since the button was lit.
    if (!CanLevelUp()) return RefreshMoney();
    MsgDispatcher::SendMessage(Logic_UpRingGrilOne, {data});
}

void ItemBuff::OnReduceBtnClick() const {
    MsgDispatcher::SendMessage(Logic_UpRingGrilTwo, {data});
}

void BuffPanel::OnAwake() {
    Listen(Logic_RefreshRingGrilItem, &BuffPanel::RefreshBuffItem);
    const GameManager& game = GameManager::Instance();
    for (const auto& [layer, girl] : game.GetRingGrilDic(game.GetCurStage())) {
        items[layer] = UITools::CreateUIWidget(m_List_Go.GetNode(), ResPathDefine::WidgetPath::itemBuff);
        items[layer]->RefreshData({girl});
    }
    // The scroll position is relative to the size of the content, so the new rows have to be laid
    // out first.
    UpdateLayout();
    m_ListContainer_Scroll->SetNormalizedPosition({0, 0});
}

void BuffPanel::RefreshBuffItem(const Args& args) const {
    const auto girl = args.Get<std::shared_ptr<RingGirlItemData>>(0);
    // A message without a girl, or for a layer that has no row here, is ignored.
    if (!girl || !items.contains(girl->layer)) return;
    const GameManager& game = GameManager::Instance();
    // The girl in the message only names the layer; the row gets the current stage's entry for it.
    items.at(girl->layer)->RefreshData({game.GetRingGrilItemData(game.GetCurStage(), girl->layer)});
}

}  // namespace ringside::GameFramework::UI
