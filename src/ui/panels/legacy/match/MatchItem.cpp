/*
 * Draws one world's row, either locked with a price or open with the money it has earned.
 * RefreshData picks the state, and messages then keep the button or the amount current. The latest
 * amount is held in showMoney, which goes out with the request to enter the world.
 */
#include "ui/panels/legacy/match/MatchItem.h"

#include "economy/GameManager.h"
#include "framework/util/Util.h"

namespace ringside::GameFramework::UI {

using namespace LogicEvent;

void MatchItem::OnAwake() {
    Listen(Logic_RefreshMoney, &MatchItem::RefreshMoney);
    Listen(Logic_RefreshGainOffLineMoney, &MatchItem::OnGathered);
}

void MatchItem::RefreshData(const Args& arg) {
    // The channel is named after the world's id, so it must be dropped while data still holds the
    // former record. Otherwise a refilled row would listen twice, or to two worlds.
    if (data) StopListening(Channel(Logic_RefreshOfflineMoney, data->id));
    data = arg.Get<std::shared_ptr<MatchItemData>>(0);
    const int curChooseId = arg.Get<int>(1);
    Listen(Channel(Logic_RefreshOfflineMoney, data->id),
           [this](const Args& args) { ShowOfflineMoney(args.Get<BigInteger>(0)); });

    m_MacthPre_Img.SetSprite("game", data->icon);
    m_Name_Text.SetText(data->name);
    m_LockImage_Go.SetActive(!data->isOpen);
    m_UnlockButton_Btn.SetActive(!data->isOpen);
    m_ChooseBtn_Btn.SetActive(data->isOpen && data->id != curChooseId);
    m_ChooseBg_Go.SetActive(data->isOpen && data->id == curChooseId);

    const GameManager& game = GameManager::Instance();
    m_UnLockMoney_Text.SetActive(data->id != game.GetCurMatchId());
    if (data->isOpen) {
        // Entering empties the world's record, so the amount must be right before the first update comes.
        ShowOfflineMoney(Util::GetPowByString(game.GetOffLineItemDataById(data->id)->money, false));
    } else {
        m_UnLockMoney_Text.SetText(ViewExtension::ToTextStr(Cost()));
        RefreshMoney();
    }
}

void MatchItem::RefreshMoney() const {
    if (data) m_UnlockButton_Btn.SetInteractable(GameManager::Instance().GetCurMoney() >= Cost());
}

// Updates are ignored for a locked world, whose label holds the price, and for the world being
// played, whose label is hidden.
void MatchItem::ShowOfflineMoney(const BigInteger& money) {
    if (!EarnsOffline()) return;
    showMoney = money;
    m_UnLockMoney_Text.SetText(ViewExtension::ToTextStr(money));
}

// The stored amount is cleared on any row, but the label only where it shows earnings. On a locked
// row the "0" would overwrite the price.
void MatchItem::OnGathered() {
    showMoney = 0;
    if (EarnsOffline()) m_UnLockMoney_Text.SetText("0");
}

void MatchItem::OnUnlockButtonClick() const {
    MsgDispatcher::SendMessage(Logic_UnLockMatch, {data});
}

void MatchItem::OnChooseBtnClick() const {
    MsgDispatcher::SendMessage(Logic_ChooseWorld, {showMoney, data->id});
}

BigInteger MatchItem::Cost() const {
    return Util::GetPowByString(data->condition, true, true);
}

bool MatchItem::EarnsOffline() const {
    return data && data->isOpen && data->id != GameManager::Instance().GetCurMatchId();
}

}  // namespace ringside::GameFramework::UI
