/*
 * Plays in turns until the goal is reached. A turn does the first thing that applies, from the
 * coach and the arrows through open windows to gathering and shopping, and leaves the rest to the
 * next turn, which looks at the game afresh. Between turns, KeepVisitingHours may quit and come
 * back later. A fall of the wallet marks progress; without one for too long, PlayUntil gives up.
 */
#include "bot/Player.h"

#include "economy/GameManager.h"
#include "framework/time/TimeUnits.h"
#include "scenario/Sight.h"

#include <fmt/format.h>

namespace ringside::Bot {
namespace {

constexpr int kFirstWorld = 1;
constexpr double kTurnSeconds = 1;
constexpr double kVisitSeconds = 10 * kSecondsPerMinute;
constexpr int kVisitsPerDay = 4;
constexpr double kLongestWait = 3 * kSecondsPerHour;
constexpr double kLongestWaitUnstaffed = 15 * kSecondsPerMinute;

}  // namespace

void Player::PlayUntil(const std::function<bool()>& isReached) {
    if (!m_game.IsRunning()) m_game.StartPlay();
    // Both clocks start anew with each call, so time before it does not count towards being stuck.
    m_lastPurchase = m_game.PlayTime();
    double lastStaffed = m_game.PlayTime();
    while (!isReached()) {
        const double now = m_game.PlayTime();
        if (IsStaffed()) lastStaffed = now;
        if (now - m_lastPurchase > kLongestWait || now - lastStaffed > kLongestWaitUnstaffed) {
            throw PlayFailure(fmt::format("the player is stuck, with the guides {} open, and sees:\n{}",
                                          fmt::join(OpenGuides(), " "), Sight::Dump()));
        }
        TakeTurn();
        KeepVisitingHours();
    }
}

void Player::TakeTurn() {
    if (pupil.HearCoach()) return;
    const bool isCovered = Hands::IsTowerCovered();
    // Even a player that ignores arrows must follow one whose shade covers the tower.
    if ((followsArrows || isCovered) && pupil.FollowArrow()) return;
    if (isCovered) {
        if (!m_hands.CloseWindow()) m_game.Wait(kTurnSeconds);
        return;
    }

    // Gathers once at the start of a visit, as soon as no window is in the way.
    if (!std::exchange(m_hasGathered, true)) return shopper.GatherWorlds();
    // Rooms are cheapest in the first world, so that is where the tower is filled in the end.
    m_fillsTower = m_fillsTower || (AreAllWorldsOpen() && CanAffordFullTower(kFirstWorld));
    const int world = m_fillsTower ? kFirstWorld : GameManager::Instance().MaxMatchID();
    if (world != GameManager::Instance().GetCurMatchId()) shopper.EnterWorld(world);
    shopper.TakeGifts();

    // Read after the gifts, so that their gain cannot mask the price. A lower wallet afterwards
    // shows that the purchase went through; one at price 0 does not count.
    const double money = Money();
    if (const auto purchase = NextPurchase(); purchase && purchase->price <= money) shopper.Buy(*purchase);
    if (Money() < money) {
        m_lastPurchase = m_game.PlayTime();
        return;
    }
    if (!IsStaffed()) WorkByHand();
    m_game.Wait(kTurnSeconds);
}

void Player::WorkByHand() {
    const Node* lab = Named("BiochemicalLaboratory");
    if (!lab || RoomCount() == 0) return;
    const int boxer = GameManager::Instance().GetCurReplaceBoxer()->boxerId;
    const Handle<Node> places[] = {InRoom(0, "ClickCollider"), Named("EnergyDevice"),
                                   Named(fmt::format("Boxer{}", boxer), *lab)};
    for (const Handle<Node>& place : places) m_hands.PressInTower(place);
}

void Player::KeepVisitingHours() {
    if (GameManager::Instance().MaxMatchID() == kFirstWorld) return;
    // The first turn of a visit sets its end.
    if (!m_visitEnd) m_visitEnd = m_game.PlayTime() + kVisitSeconds;
    // Nobody leaves a club that does not run by itself.
    if (m_game.PlayTime() < *m_visitEnd || !IsStaffed()) return;
    m_game.Quit();
    // 86400 / 4 - 600 = 21000 s, or 5 h 50 min, so that visits of ten minutes begin six hours
    // apart.
    m_game.Away(kSecondsPerDay / kVisitsPerDay - kVisitSeconds);
    m_game.StartPlay();
    m_game.Wait(kTurnSeconds);
    m_visitEnd.reset();
    m_hasGathered = false;
}

}  // namespace ringside::Bot
