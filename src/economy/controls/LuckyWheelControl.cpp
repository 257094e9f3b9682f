#include "economy/controls/LuckyWheelControl.h"

#include "economy/GameManager.h"
#include "framework/time/TimeManager.h"

#include <algorithm>

namespace ringside::GameFramework::LogicControl {

void LuckyWheelControl::OnInit() {
    Listen(LogicEvent::Logic_GetDayGift, &LuckyWheelControl::GetDayGift);
    Listen(LogicEvent::Logic_GetLuckyWheelItem, &LuckyWheelControl::GetLuckyWheelItem);
    if (GameManager::Instance().GetDayGiftTime() > 0) CountDownDayGift();
}

void LuckyWheelControl::OnDispose() {
    Control::OnDispose();
    TimeManager::RemoveTime(timerId);
}

void LuckyWheelControl::GetDayGift() {
    GameManager& game = GameManager::Instance();
    if (game.GetDayGiftTime() > 0) return;
    game.SetDayGiftTime(kSecondsPerDay);
    game.SetDayGiftOverTime(TimeManager::GetNowTime() + TimeManager::dayOffect);
    // Last, because it writes the file, which must never hold the diamonds without the wait.
    game.AddStone(dayGift);
    CountDownDayGift();
}

void LuckyWheelControl::GetLuckyWheelItem(const Args& arg) {
    GameManager& game = GameManager::Instance();
    if (arg.Get<int>(0) == kPotPrize) {
        game.GainLuckyWheelAddUp();
        MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshBoostItem);
    } else if (const auto prize = game.GetLuckyWheelDataById(arg.Get<int>(0))) {
        game.AddUpLuckyWheelStone(prize->addUp);
    }
}

void LuckyWheelControl::CountDownDayGift() {
    const auto ComSec = [] { GameManager::Instance().SetDayGiftTime(0); };
    // Ticks are missed in the background, so each takes the time left from the clock. Only the end makes it 0.
    const auto EverySec = [](int, int secondsLeft) {
        GameManager::Instance().SetDayGiftTime(std::clamp(secondsLeft, 1, kSecondsPerDay));
    };
    TimeManager::RemoveTime(timerId);
    timerId = TimeManager::SetCountDown(GameManager::Instance().GetDayGiftTime(), ComSec, EverySec);
}

}  // namespace ringside::GameFramework::LogicControl
