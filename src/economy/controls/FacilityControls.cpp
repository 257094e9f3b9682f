/*
 * Sells levels of the lab and the elevator through one shared routine. Each handler supplies a
 * table of GameManager methods for its facility; SellLevels uses it to limit the purchase, hand
 * out rewards for completed level bands, charge the price and store the new level. After a sale,
 * the handler announces the updated record.
 */
#include "economy/controls/FacilityControls.h"

#include "economy/GameManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/util/Money.h"

#include <algorithm>

namespace ringside::GameFramework::LogicControl {
namespace {

/// The operations of GameManager that differ between the lab and the elevator.
template <class Record, class Band>
struct Facility {
    // Pointers to members let SellLevels call the right method for either facility with the same
    // code.
    RowPtr<Band> (GameManager::*bandOf)(int level) const;
    RowPtr<Band> (GameManager::*lastBand)() const;
    BigInteger (GameManager::*priceOf)(int id, int bat, int& batid) const;
    void (GameManager::*setLevel)(int id, const Record& record);
};

/// False when nothing could be sold.
template <class Record, class Band>
bool SellLevels(const Facility<Record, Band>& facility, const Args& arg) {
    GameManager& game = GameManager::Instance();
    const auto record = arg.Get<std::shared_ptr<Record>>(0);
    auto band = record ? (game.*facility.bandOf)(record->level) : nullptr;
    if (!band) return false;
    // Caps the request at the last band's end: at level 95 of 100, a request for 10 becomes 5.
    const int bat = std::min(arg.Get<int>(1), (game.*facility.lastBand)()->maxLv - record->level);

    // A band pays once the new level lies beyond its end. With bands ending at 10, 25 and 50,
    // going from 8 to 28 pays the first two. Stopping exactly at 10 pays nothing yet; the next
    // purchase starts in that band and pays it.
    for (; band && band->maxLv < record->level + bat; band = (game.*facility.bandOf)(band->maxLv + 1)) {
        // From the facility's window, which stays open.
        game.CreateMoneyFlyEffect(arg.Get<Vector3>(2), FlyingCoin::Diamond, band->reward, 0, nullptr, true,
                                  CoinLayer::OverOpenWindows);
        PlaySound(AudioDefine::LvStage);
    }

    int batid = 0;
    // reductCost is the share taken off the price: 0.25 leaves a factor of 0.75. The new id is the
    // old one plus the levels bought, so ids must follow the levels without gaps.
    game.ReductMoney(Util::MulityWithFloat((game.*facility.priceOf)(record->id, bat, batid), 1 - record->reductCost));
    (game.*facility.setLevel)(record->id + bat, *record);
    return true;
}

}  // namespace

void BipLabControl::UpBioLab(const Args& arg) {
    constexpr Facility<BioLabItemData, std_BioLabInterval_data> kLab{
        &GameManager::GetBioLabLvInterval, &GameManager::GetBioLabIntervalMaxData, &GameManager::BatUpBioLab,
        &GameManager::SetCurBioLabItemData};
    if (!SellLevels(kLab, arg)) return;
    // The record is fetched again, because the one in the message describes the level before the
    // sale.
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshBioLab, {GameManager::Instance().GetCurBioLabItemData()});
}

void EnergyDeviceControl::UpPipe(const Args& arg) {
    constexpr Facility<PipeItemData, std_PipeInterval_data> kElevator{
        &GameManager::GetPipeLvInterval, &GameManager::GetPipeIntervalMaxData, &GameManager::BatUpPipe,
        &GameManager::SetCurPipeItemData};
    if (!SellLevels(kElevator, arg)) return;
    MsgDispatcher::SendMessage(LogicEvent::Logic_UpEnergyDevice, {GameManager::Instance().GetCurPipeItemData()});
}

}  // namespace ringside::GameFramework::LogicControl
