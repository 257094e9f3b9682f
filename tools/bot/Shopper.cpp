/*
 * Turns a purchase or a gift into the taps that get it, finding the buttons by node name in the
 * live scene. Buy chooses the path by the kind of goods; levels go through BuyLevels, which may
 * first buy by tens in a window and then taps the single-level button. Most paths are chains in
 * which a tap is tried only if the one before it went through. ButtonOf serves both Buy and
 * outside callers, so its choice of first button must agree with the taps made here.
 */
#include "bot/Shopper.h"

#include "club/RoomManager.h"
#include "club/tower/RoomGroup.h"
#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "engine/canvas/controls/Selectable.h"
#include "scenario/Sight.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::Bot {
namespace {

/// With the price of this many levels in the wallet, they are bought by tens.
constexpr double kLevelsForTens = 100;
// Waited out only when the last tap of a chain went through: signing for a tier, unlocking a world
// or entering one.
constexpr double kSceneChangeSeconds = 5;
constexpr double kCoinFlightSeconds = 2;
/// Shorter research is simply waited for.
constexpr int kLongResearchSeconds = 400;

// Counts from 0 in the order in which Sight lists the nodes. Of three matches, index 2 is the last
// and index 3 gives null. Callers pass a room's place in the tower, so that order has to be the
// order of the rooms.
Node* Nth(std::string_view name, int index) {
    const std::vector<Node*> nodes = Sight::Named(name);
    return index < std::ssize(nodes) ? nodes[index] : nullptr;
}

/// The buttons of a stage: the one that buys a level, and the one that opens its window.
std::pair<Node*, Node*> ButtonsOf(const Purchase& level) {
    if (level.goods == Goods::RoomLevel)
        return {Nth("btnOnceLv#btn", level.room), Nth("BtnOpenRoomLv#btn", level.room)};
    if (level.goods == Goods::ElevatorLevel) return {Named("energyDeviceBg#btn"), Named("effientBg#btn")};
    // The search stays below the lab's own panel, because a name like bg#btn also occurs
    // elsewhere, as in MessagePanel.
    const Node* lab = Named("rightPoint#go");
    if (!lab) return {};
    return {Named("levelBg#btn", *lab), Named("bg#btn", *lab)};
}

bool IsLongResearchRunning() {
    // Only the time that remains counts, and the limit itself is not long: 401 s left is long
    // research, 400 s is not.
    const GroupResearchData& research = *RoomManager::Instance().CurrGroup()->Data()->GroupResearchData;
    return research.Sid != GroupResearchData::kNone && research.eGroupResearch == EGroupResearch::Research &&
           research.ResearchTimes - research.times > kLongResearchSeconds;
}

bool IsSpeedUpDue() {
    // Due only if the module is open, the current speed-up has run out and there is still a step
    // to watch for.
    const GameManager& game = GameManager::Instance();
    return game.IsModuleOpen(ModuleOpenConst::watchAdsModule) && game.GetWatchCurTime() <= 0 &&
           game.GetCurWatchItemData()->id != GameManager::kNoStepLeft;
}

}  // namespace

void Shopper::Buy(const Purchase& purchase) {
    switch (purchase.goods) {
        case Goods::RoomLevel:
        case Goods::ElevatorLevel:
        case Goods::LabLevel: BuyLevels(purchase); break;
        case Goods::RoomHire:
        case Goods::ElevatorHire:
        case Goods::LabHire: Hire(ButtonOf(purchase)); break;
        case Goods::Room: m_hands.PressInTower(ButtonOf(purchase)); break;
        case Goods::Research: AdvanceResearch(); break;
        case Goods::Tier:
            // The sign stands in the tower, but the button that confirms is in the panel it opens,
            // hence two different kinds of press.
            if (const Node* sign = Named("MessagePanel"); sign && m_hands.PressInTower(Named("bg#btn", *sign))) {
                if (m_hands.Press("ChangeBoxerPanel/signBtn#btn")) m_game.Wait(kSceneChangeSeconds);
            }
            break;
        case Goods::World:
            if (m_hands.Press("matchBtn#btn") && m_hands.Press("UnLockWorld#btn")) m_game.Wait(kSceneChangeSeconds);
            break;
    }
}

void Shopper::BuyLevels(const Purchase& level) {
    const auto [oneLevel, opener] = ButtonsOf(level);
    // Found before BuyTens opens and closes its window, and used after it.
    const Handle<Node> button = oneLevel;
    // At a price of 50 the wallet must hold more than 5000, unless prefersTens is set.
    if (prefersTens || Money() > kLevelsForTens * level.price) BuyTens(level, opener);
    // With prefersTens set, single levels wait until the club is staffed, and what the tens left
    // over stays in the wallet.
    if (prefersTens && !IsStaffed()) return;
    // Asked afresh, since the tens may have spent the money, and asked again by the drumming so
    // that it ends once another level is not worth it.
    if (IsWorthAnother(level) && m_hands.Reach(button)) m_hands.Drum(button, [&] { return IsWorthAnother(level); });
}

void Shopper::BuyTens(const Purchase& level, Handle<Node> opener) {
    if (!m_hands.PressInTower(opener)) return;
    const bool isRoom = level.goods == Goods::RoomLevel;
    m_hands.Press(isRoom ? "Batch1" : "x10#tog");
    // Looked up only now, as the window had to be opened and switched to tens first.
    const Handle<Node> buy = Sight::Find(isRoom ? "BtnLvUp#btn" : "upBtn#btn");
    m_hands.Drum(buy, [&] { return buy->GetComponent<Selectable>()->IsInteractable() && IsWorthAnother(level); });
    m_hands.CloseWindow();
}

void Shopper::Hire(Handle<Node> button) {
    if (!m_hands.PressInTower(button)) return;
    // The second button is tried only if the first could not be pressed.
    if (!m_hands.Press("btnHire#btn")) m_hands.Press("btnRecruit#btn");
}

void Shopper::AdvanceResearch() {
    // Prefers the same button as ButtonOf does: research first, and the removal only if that
    // fails.
    if (!m_hands.PressInTower(Named("btnResearch#btn"))) m_hands.PressInTower(Named("btnRemove#btn"));
}

void Shopper::TakeGifts() {
    if (m_hands.Press("moneyhead#btn")) {
        if (!m_hands.Press("sponsor#go/gainBtn#btn")) m_hands.Press("sponsor#go/gainDoubleBtn#btn");
    }
    // The game's own flag is asked first, so no window is opened for a boxer that cannot rise.
    if (BoxerManager::Instance().currBoxer()->isCanLv && m_hands.Press("LevelUp#btn")) m_hands.Press("GainBtn#btn");
    SignNextBoxer();
    if (IsLongResearchRunning()) {
        // Shorter research never gets here, so no advertisement is spent on it.
        Node* skip = Named("BtnLookads#btn");
        if (skip && skip->GetComponent<Selectable>()->IsInteractable()) m_hands.PressInTower(skip);
    }
    if (IsSpeedUpDue() && m_hands.Press("boostBtn#btn")) {
        m_hands.Press("WatchAds/gainBtn#btn");
        // Closes the window even if the gain button could not be pressed, so that it does not
        // cover the tower.
        m_hands.CloseWindow();
    }
}

void Shopper::SignNextBoxer() {
    const auto boxers = BoxerManager::Instance().GetBoxersByWorldID(GameManager::Instance().GetCurMatchId());
    const auto isReady = [](const auto& boxer) { return boxer->boxerState == EBoxerState::CanUnLock; };
    // The boxers' states are read before anything is tapped; with nobody ready, no window opens.
    if (std::ranges::none_of(boxers, isReady) || !m_hands.Press("HeadIcon#btn")) return;
    // Tries the boxer on show, then turns one page to the right and tries once more. It looks no
    // further than that page.
    if (!m_hands.Press("signBtn#btn") && m_hands.Press("rightBtn#btn")) m_hands.Press("signBtn#btn");
    m_hands.CloseWindow();
}

void Shopper::GatherWorlds() {
    // With a single open world there is no other that could have earned anything.
    if (GameManager::Instance().OpenWorlds().size() < 2 || !m_hands.Press("matchBtn#btn")) return;
    m_hands.Press("gainBtnDouble#btn");
    // The coins get time to fly before the window closes.
    m_game.Wait(kCoinFlightSeconds);
    m_hands.CloseWindow();
}

void Shopper::EnterWorld(int world) {
    // World 3 is sought as World3/WroldClick; the spelling belongs to the lookup and must match
    // the scene.
    if (!m_hands.Press("matchBtn#btn") || !m_hands.Press(fmt::format("World{}/WroldClick", world))) return;
    if (m_hands.Press("EnteerWorld#btn")) m_game.Wait(kSceneChangeSeconds);
}

Node* ButtonOf(const Purchase& purchase) {
    switch (purchase.goods) {
        case Goods::RoomLevel:
        case Goods::ElevatorLevel:
        case Goods::LabLevel: return ButtonsOf(purchase).first;
        case Goods::RoomHire: return InRoom(purchase.room, "btnAddEmploye");
        case Goods::ElevatorHire: return Named("pipeEmployee#btn");
        case Goods::LabHire: return Named("getEmployeeBtn#btn");
        case Goods::Room: return Named("BuildRoom#btn");
        case Goods::Research: {
            Node* research = Named("btnResearch#btn");
            return research ? research : Named("btnRemove#btn");
        }
        case Goods::Tier: {
            const Node* sign = Named("MessagePanel");
            return sign ? Named("bg#btn", *sign) : nullptr;
        }
        case Goods::World: return Named("matchBtn#btn");
    }
    return nullptr;
}

Node* InRoom(int room, std::string_view name) {
    // Rooms repeat the same node names, so the storey is found first and only its own nodes are
    // searched.
    const Node* storey = Nth("Room", room);
    return storey ? Named(name, *storey) : nullptr;
}

Node* Named(std::string_view name, const Node& below) {
    const std::vector<Node*> nodes = Sight::Named(name, below);
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace ringside::Bot
