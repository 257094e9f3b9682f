/*
 * Builds the older shop's list: the world's card, the lab's row, and then one row for each shop
 * record, kept by type. Messages about a business look up its row by that type and fill it again.
 * This closes the loop of production, as a row that has collected its money gets its next cycle
 * from here.
 */
#include "ui/panels/legacy/shop/ListPanel.h"

#include "data/save/UserDataPrefs.h"
#include "economy/GameManager.h"
#include "framework/resource/ResPathDefine.h"
#include "ui/framework/UITools.h"

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr char kMatchFloorCard[] = "Prefabs/UI/Shop/MatchFloorCard";

}  // namespace

void MatchFloorCard::RefreshData(const Args& arg) {
    const auto world = arg.Find<std::shared_ptr<MatchItemData>>(0).value_or(nullptr);
    // A notice without a world leaves the card as it was.
    if (!world) return;
    m_WorldIcon_Img.SetSprite("WorldIcon", world->icon);
    m_WorldName_Text.SetText(world->name);
}

void ListPanel::OnAwake() {
    Listen(Logic_RefreshShopItem, &ListPanel::OnRefresh);
    Listen(Logic_RefreshMoney, &ListPanel::OnCompleteGetMoney);
    Listen(Logic_RefreshMatchItemRender, &ListPanel::RefreshMatchItemRender);

    const GameManager& game = GameManager::Instance();
    // This call creates the card, so it comes before the rows to be the first one made under the
    // list's node.
    RefreshMatchItemRender({game.GetCurMatchItemData()});
    // The lab's row isn't stored, as nothing in this panel fills it again.
    UITools::CreateUIWidget(m_List_Go.GetNode(), ResPathDefine::WidgetPath::BioLabItem)
        ->RefreshData({game.GetCurBioLabItemData()});
    for (const auto& [type, record] : *UserDataPrefs::Maps().userDataDic) {
        items[type] = UITools::CreateUIWidget(m_List_Go.GetNode(), ResPathDefine::WidgetPath::itemRender);
        items[type]->RefreshData({record});
    }
}

void ListPanel::OnRefresh(const Args& args) const {
    // A level-up adds a second item, and leaves the cycle running.
    Refill(args, args.Size() == 1);
}

// Collecting ends a cycle, so the row starts a new one however many items the message has.
void ListPanel::OnCompleteGetMoney(const Args& args) const {
    Refill(args, true);
}

void ListPanel::Refill(const Args& notice, bool restartsCycle) const {
    const auto record = notice.Find<std::shared_ptr<UserVariable>>(0).value_or(nullptr);
    if (!record || !items.contains(record->type)) return;
    // The flag is cleared before the row reads the record. Were it still set, a business collected
    // by hand would go back to waiting for a click instead of starting its cycle.
    items.at(record->type)->RefreshData({GameManager::Instance().SetDataIsComplete(*record, false), restartsCycle});
}

void ListPanel::RefreshMatchItemRender(const Args& args) {
    // The card is made once and then refilled, so a change of world doesn't add a second one.
    if (!matchItems) matchItems = UITools::CreateUIWidget(m_List_Go.GetNode(), kMatchFloorCard);
    matchItems->RefreshData(args);
}

}  // namespace ringside::GameFramework::UI
