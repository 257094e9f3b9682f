/*
 * Draws one world's sign and passes its taps on as messages. RefreshData binds the item to a
 * world, picks one of three states and subscribes to that world's own channel of offline money.
 * From then on messages keep the price's colour, the amount and the enter button current. Most
 * methods read data, so those that a message can reach earlier check it first.
 */
#include "ui/panels/worlds/WorldItem.h"

#include "economy/GameManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/util/Money.h"
#include "framework/util/MoneyText.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

/// The tutorial points at this one.
constexpr int kSecondWorld = 2;

}  // namespace

void WorldItem::OnAwake() {
    Listen(Logic_RefreshMoney, &WorldItem::SetTextColor);
    Listen(Logic_WorldActiveEnterBtn, &WorldItem::ActiveEnterBtn);
    Listen(Logic_RefreshGainOffLineMoney, [this] { ShowMoney(0); });
}

void WorldItem::RefreshData(const Args& arg) {
    // The channel's name contains the id, so the old one must be dropped before data changes.
    // Otherwise an item moved from world 2 to 3 would still receive the amounts of world 2.
    if (data) StopListening(Channel(Logic_RefreshOfflineMoney, data->id));
    data = arg.Get<std::shared_ptr<MatchItemData>>(0);
    auto* marker = GetNode().GetComponentInChildren<GuideArrowMono>(true);
    if (marker && data->id != kSecondWorld) marker->SID = -1;

    const bool LastCanUnLock = arg.Get<bool>(1);
    // Exactly one state shows. Being next to unlock outweighs isOpen; otherwise an open world
    // shows its name and a closed one the lock.
    m_State1_Go.SetActive(!LastCanUnLock && !data->isOpen);
    m_State2_Go.SetActive(LastCanUnLock);
    m_State3_Go.SetActive(!LastCanUnLock && data->isOpen);

    m_WorldIcon_Img.SetSprite("WorldIcon", data->icon);
    m_WorldName_Text.SetText(data->name);
    State2NeedGlodParent.SetText(data->name);
    m_TxtNeedGolds_Text.SetText(ViewExtension::ToTextStr(Cost()));
    SetTextColor();

    // Entering empties the world's record, so the amount must be right before the first update comes.
    m_OfflineGlods_Text.SetActive(!IsCurrent());
    ShowMoney(Util::GetPowByString(GameManager::Instance().GetOffLineItemDataById(data->id)->money, false));
    Listen(Channel(Logic_RefreshOfflineMoney, data->id), [this](const Args& args) {
        if (data->isOpen && !IsCurrent()) ShowMoney(args.Get<BigInteger>(0));
    });
}

void WorldItem::ShowMoney(const BigInteger& money) {
    // Kept as a number, because entering the world sends this amount along.
    showMoney = money;
    m_OfflineGlods_Text.SetText(ViewExtension::ToTextStr(money));
}

void WorldItem::SetTextColor() const {
    // The first money message may come before RefreshData. An open world has no price to colour.
    if (!data || data->isOpen) return;
    const bool affordable = GameManager::Instance().GetCurMoney() >= Cost();
    const Color color = affordable ? FigureColor::kPlain : FigureColor::kLacking;
    m_TxtNeedGolds_Text.SetColor(color);
    State2NeedGlodParent.SetColor(color);
    // Grey, as other prices that cannot be paid, though a tap is still refused by sound.
    m_UnLockWorld_Btn.SetSprite("Kit", affordable ? "ButtonGreen" : "ButtonGrey");
}

void WorldItem::ActiveEnterBtn(const Args& args) const {
    const auto chosen = args.Find<int>(0);
    // A choice of another world changes nothing here, so a button that is already showing goes
    // away only with kNoWorld.
    if (!data || (chosen != kNoWorld && chosen != data->id)) return;
    // The button and the amount take turns. If world 3 is chosen while world 1 is current, item 3
    // shows the button; after -1 it shows the amount again. The current world shows neither.
    const bool offersEntry = chosen == data->id && !IsCurrent();
    m_EnteerWorld_Btn.SetActive(offersEntry);
    m_OfflineGlods_Text.SetActive(!offersEntry && !IsCurrent());
}

void WorldItem::OnUnLockWorldClick() const {
    // The grey button can still be tapped, so the price is checked again.
    if (GameManager::Instance().GetCurMoney() < Cost()) {
        PlaySound(AudioDefine::UnClickAudio);
        return;
    }
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickUnLockWorlItem);
    MsgDispatcher::SendMessage(Logic_UnLockMatch, {data});
    PlaySound(AudioDefine::click);
}

void WorldItem::OnEnteerWorldClick() const {
    MsgDispatcher::SendMessage(Logic_ChooseWorld, {showMoney, data->id});
}

BigInteger WorldItem::Cost() const {
    return Util::GetPowByString(data->condition, true, true);
}

bool WorldItem::IsCurrent() const {
    // Needs data, so callers must have it bound.
    return data->id == GameManager::Instance().GetCurMatchId();
}

}  // namespace ringside::GameFramework::UI
