/*
 * Turns the older shop's events into changes of GameManager's records and answers with refresh
 * messages for the panels. A handler takes its arguments by position, changes the stored record
 * and only then announces it, so a listener that reads the record finds the new state. The shop
 * item, ring girl and sign-in handlers stop without a message when they get no record.
 */
#include "economy/legacy/ShopUIControl.h"

#include "data/save/UserDataPrefs.h"
#include "data/save/UserVariable.h"
#include "data/save/legacy/OlderShopRecords.h"
#include "economy/GameManager.h"

namespace ringside::GameFramework::LogicControl {
namespace {

using namespace LogicEvent;

// `taken` picks the flag to set, so the plain and the extra gift of a day share these steps but
// are marked independently.
void TakeSignInGift(int day, bool SignDataItem::*taken, std::string_view announcement) {
    const auto record = GameManager::Instance().GetSignItemById(day);
    if (!record) return;
    (*record).*taken = true;
    GameManager::Instance().SetSignData(record);
    MsgDispatcher::SendMessage(announcement, {day});
}

}  // namespace

void ShopUIControl::RegisterEvent() {
    Listen(Logic_UpBtn, &ShopUIControl::OnUp);
    Listen(Logic_UnLock, &ShopUIControl::OnUnLock);
    Listen(Logic_SignIn, &ShopUIControl::SignIn);
    Listen(Logic_ExtraSignIn, &ShopUIControl::ExtraSignIn);
    Listen(Logic_UpRingGrilOne, &ShopUIControl::UpRingGrilOne);
    Listen(Logic_GainItem, &ShopUIControl::GainItem);
}

void ShopUIControl::UnRegisterEvent() {
    for (const auto name : {Logic_UpBtn, Logic_UnLock, Logic_SignIn, Logic_ExtraSignIn, Logic_UpRingGrilOne}) {
        StopListening(name);
    }
}

void ShopUIControl::OnUp(const Args& arg) {
    GameManager& game = GameManager::Instance();
    const auto item = arg.Get<std::shared_ptr<UserVariable>>(0);
    // The event's item only supplies the type; the level is raised on the stored record.
    const auto stored = item ? game.GetCurDataByType(item->type) : nullptr;
    if (!stored) return;
    stored->level += arg.Get<int>(1);
    // The level is changed directly on the record, not through a setter of GameManager, so the
    // save is written here.
    UserDataPrefs::SaveData<UserData>(UserDataPrefs::Maps().userDataDic, ConstPath::userFileName);
    // The income is worked out anew from the items, so this has to follow the new level.
    game.SetGainMoneyEffient();
    MsgDispatcher::SendMessage(Logic_RefreshShopItem, {stored, true});
    MsgDispatcher::SendMessage(Logic_UpOnRefreshMoney);
}

void ShopUIControl::OnUnLock(const Args& arg) {
    GameManager& game = GameManager::Instance();
    const auto item = arg.Get<std::shared_ptr<UserVariable>>(0);
    const auto stored = item ? game.SetDataOpen(*item) : nullptr;
    if (!stored) return;
    MsgDispatcher::SendMessage(Logic_RefreshShopItem, {stored});
    MsgDispatcher::SendMessage(Logic_UpOnRefreshMoney);
    // The item's type serves as the girl's layer here.
    MsgDispatcher::SendMessage(Logic_RefreshRingGrilItem, {game.GetRingGrilItemData(game.GetCurStage(), stored->type)});
}

void ShopUIControl::SignIn(const Args& arg) {
    TakeSignInGift(arg.Get<int>(0), &SignDataItem::gain, Logic_RefreshSignIn);
}

void ShopUIControl::ExtraSignIn(const Args& arg) {
    TakeSignInGift(arg.Get<int>(0), &SignDataItem::extraGain, Logic_RefreshExtraSignIn);
}

void ShopUIControl::UpRingGrilOne(const Args& arg) {
    const auto girl = arg.Get<std::shared_ptr<RingGirlItemData>>(0);
    if (!girl) return;
    GameManager& game = GameManager::Instance();
    // The price is that of the level about to be reached, so it is taken before levelOne goes up:
    // a girl at level 3 costs the price of level 4.
    game.ReductMoney(game.GetRingGrilCost(girl->layer, girl->levelOne + 1));
    girl->gain = true;
    ++girl->levelOne;
    game.SetRingGrilData(girl);
    game.SetWholeRingGirlCoe();
    game.SetGainMoneyEffient();
    MsgDispatcher::SendMessage(Logic_RefreshShopItem, {game.GetCurDataByType(girl->layer)});
    MsgDispatcher::SendMessage(Logic_RefreshRingGrilItem, {girl});
}

void ShopUIControl::GainItem(const Args& arg) {
    MsgDispatcher::SendMessage(Logic_RefreshBacpackItem,
                               {GameManager::Instance().AddBackpackItemNum(arg.Get<int>(0), arg.Get<int>(1))});
}

}  // namespace ringside::GameFramework::LogicControl
