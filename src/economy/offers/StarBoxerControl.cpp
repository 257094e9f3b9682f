/*
 * Runs the visits of the star boxer, world by world. A visit goes from None through CanInvite (the
 * bubble is up), GoTheWay (invited) and CountDown (present) back to None, and its end arms the
 * next invitation. Two maps hold countdown ids by world: showStarCountDownDic for the wait before
 * an invitation, timeDic for the stay. GameManager keeps the records with the seconds left, while
 * m_timing is shared by the worlds and times the bubble of the current one.
 */
#include "economy/offers/StarBoxerControl.h"

#include "economy/GameManager.h"
#include "framework/time/TimeManager.h"
#include "framework/util/RandomHelper.h"

namespace ringside::GameFramework::LogicControl {
namespace {

using namespace LogicEvent;

/// After an absence of more seconds than this, the first invitation comes early.
constexpr int kLongAbsence = 120;
constexpr int kEarliestInvitation = 20;
constexpr int kLatestEarlyInvitation = 25;

int CurrentWorld() {
    return GameManager::Instance().GetCurMatchId();
}

bool IsOpen() {
    return GameManager::Instance().IsModuleOpen(ModuleOpenConst::watchAdsModule);
}

std::shared_ptr<StarBoxerItemData> StarOf(int world) {
    return GameManager::Instance().GetStarBoxerItemDataById(world);
}

void Announce(int world) {
    MsgDispatcher::SendMessage(Logic_RefreshStarPanel, {StarOf(world)});
}

void SetState(int world, StarState state) {
    StarOf(world)->State = state;
    Announce(world);
}

/// The star changes the pace of the elevator and the lab.
void AnnounceFacilities() {
    GameManager& game = GameManager::Instance();
    MsgDispatcher::SendMessage(Logic_RefreshStarBoxerMu);
    MsgDispatcher::SendMessage(Logic_UpEnergyDevice, {game.GetCurPipeItemData()});
    MsgDispatcher::SendMessage(Logic_RefreshBioLab, {game.GetCurBioLabItemData()});
}

void Cancel(std::map<int, int>& countDowns, int world) {
    // extract takes the entry out together with its id, so a countdown is not removed twice; a
    // world without one is passed over.
    if (const auto entry = countDowns.extract(world)) TimeManager::RemoveTime(entry.mapped());
}

void CancelAll(std::map<int, int>& countDowns) {
    for (const auto& [world, id] : std::exchange(countDowns, {})) TimeManager::RemoveTime(id);
}

}  // namespace

void StarBoxerControl::OnInit() {
    Listen(Logic_InitStarBoxer, &StarBoxerControl::InitStarBoxer);
    Listen(Logic_InviteStarBoxer, &StarBoxerControl::InviteStarBoxer);
    Listen(Logic_RefreshWorldStarBoxer, &StarBoxerControl::RefreshWorldStarBoxer);
    Listen(Logic_ReplaceBoxer, &StarBoxerControl::ReplaceBoxer);
    Listen(Logic_StarComeOn, &StarBoxerControl::StarComeOn);
    Listen(Channel(Logic_ModuleOpen, ModuleOpenConst::watchAdsModule), &StarBoxerControl::ModuleOpen);
    Listen(Logic_UnLockRefreshStar, [this] { ArmInvitation(CurrentWorld()); });
    Listen(Logic_NoInviteStar, &StarBoxerControl::NotInviteClose);
    // The short delays hold until InviteStarBoxer puts kUsualDelay back.
    Listen(Logic_ResetInviteStarTime, [this] { m_timing.delays = OfferTiming::kAfterRefusal; });
    Listen(Logic_ClickStarHead, [this](const Args& arg) {
        if (arg.Get<float>(0) >= 0) m_timing.PullOut();
    });
}

void StarBoxerControl::OnDispose() {
    // The countdowns call back into this object, so none may outlive it.
    CancelAll(timeDic);
    CancelAll(showStarCountDownDic);
    Control::OnDispose();
}

void StarBoxerControl::InitStarBoxer() {
    if (!IsOpen()) return;
    InitDicAndEvent();
    GameManager& game = GameManager::Instance();
    for (const auto& [world, star] : game.GetStarBoxerDic()) {
        // A star with time left goes on with its stay; an open world without one gets an
        // invitation; a closed world gets neither.
        if (star->param > 0) {
            UsetEvent(world);
        } else if (game.GetMatchItemDataById(world)->isOpen) {
            const bool wasAway = game.GetStarLastOffTime() > kLongAbsence;
            ArmInvitation(world, wasAway ? RandomHelper::Random(kEarliestInvitation, kLatestEarlyInvitation)
                                         : m_timing.NextDelay());
        }
    }
    // Reset only after the loop, as the worlds in it compare the value: 121 s away brings early
    // invitations, 120 s the usual delay.
    game.SetStarLastOffTime(0);
}

// The very first invitation waits until it is answered.
void StarBoxerControl::ModuleOpen() {
    if (!IsOpen()) return;
    InitDicAndEvent();
    // m_timing.show is not set here, and without it Update counts no stay for the bubble.
    SetState(CurrentWorld(), StarState::CanInvite);
}

void StarBoxerControl::InitDicAndEvent() {
    // The old countdowns go first, since their ticks change the same records that
    // ReSetStarBoxerDic is about to age.
    CancelAll(timeDic);
    CancelAll(showStarCountDownDic);
    GameManager::Instance().ReSetStarBoxerDic();
    MsgDispatcher::SendMessage(Logic_InitStarBoxerPanel);
}

void StarBoxerControl::Update() {
    // Elapse adds to the bubble's time when asked, so it must stay last: time counts only while
    // the current world's bubble is up.
    if (m_timing.show && StarOf(CurrentWorld())->State == StarState::CanInvite && m_timing.Elapse()) NotInviteClose();
}

void StarBoxerControl::ArmInvitation(int world, int seconds) {
    if (!IsOpen()) return;
    // Overwriting the id without removing its countdown would leave one that can no longer be
    // stopped.
    Cancel(showStarCountDownDic, world);
    showStarCountDownDic[world] = TimeManager::SetCountDown(seconds, {this, [this, world] { EverySec(world); }});
}

void StarBoxerControl::EverySec(int world) {
    // The countdown has run out, so its id is dropped. For a world other than the current one the
    // state alone changes, and no bubble is timed.
    showStarCountDownDic.erase(world);
    if (world == CurrentWorld()) m_timing.show = true;
    SetState(world, StarState::CanInvite);
}

void StarBoxerControl::NotInviteClose() {
    SetState(CurrentWorld(), StarState::None);
    m_timing.Hide();
    GameManager::Instance().SetStarComeOn(CurrentWorld(), 0);
    ArmInvitation(CurrentWorld());
}

void StarBoxerControl::InviteStarBoxer() {
    // The bubble may have timed out during the advertisement, and its successor would turn the star back.
    Cancel(showStarCountDownDic, CurrentWorld());
    m_timing.delays = kUsualDelay;
    // Sets the full 120 s, but they do not run until StarComeOn starts the countdown.
    GameManager::Instance().SetStarBoxer();
    GameManager::Instance().SetStarMp3(true);
    SetState(CurrentWorld(), StarState::GoTheWay);
}

void StarBoxerControl::StarComeOn() {
    const int world = CurrentWorld();
    // Only an invited star can arrive, so a repeated event does not start the stay again.
    if (StarOf(world)->State != StarState::GoTheWay) return;
    Cancel(showStarCountDownDic, world);
    GameManager::Instance().SetStarComeOn(world, 1);
    SetState(world, StarState::CountDown);
    AnnounceFacilities();
    UsetEvent(world);
    MsgDispatcher::SendMessage(Logic_RefreshPipeProductEnergy);
}

void StarBoxerControl::UsetEvent(int world) {
    // Ticks are missed in the background, so each takes the time left from the clock. Only the end makes it 0.
    const auto tick = [world](int, int secondsLeft) {
        GameManager& game = GameManager::Instance();
        // Lowers param to the clock's value: with 100 stored and 70 left, 30 is taken off. At 0
        // left it stops at 1, so that EndStay is what ends the stay.
        game.ReductStarBoxerTime(world, std::max(game.GetStarBoxerById(world) - std::max(secondsLeft, 1), 0));
        Announce(world);
    };
    Cancel(timeDic, world);
    timeDic[world] = TimeManager::SetCountDown(GameManager::Instance().GetStarBoxerById(world),
                                               {this, [this, world] { EndStay(world); }}, {this, tick});
}

void StarBoxerControl::EndStay(int world) {
    timeDic.erase(world);
    // Zeroed before SetState sends the record out, so that listeners do not get leftover time.
    StarOf(world)->param = 0;
    m_timing.RightTime = 0;
    SetState(world, StarState::None);
    if (world == CurrentWorld()) m_timing.show = false;
    GameManager::Instance().SetStarComeOn(world, 0);
    ArmInvitation(world);
    MsgDispatcher::SendMessage(Logic_RefreshPipeProductEnergy);
    AnnounceFacilities();
}

void StarBoxerControl::RefreshWorldStarBoxer() {
    // The countdowns are set up afresh from the seconds left in the records, so a world whose
    // param is 0 gets none.
    CancelAll(timeDic);
    for (const auto& [world, star] : GameManager::Instance().GetStarBoxerDic()) {
        if (star->param > 0) UsetEvent(world);
    }
    Announce(CurrentWorld());
}

// The star does not stay for the new boxer.
void StarBoxerControl::ReplaceBoxer() {
    const int world = CurrentWorld();
    GameManager::Instance().ReSetStarBoxer(world);
    GameManager::Instance().SetStarComeOn(world, 0);
    m_timing.RightTime = 0;
    SetState(world, StarState::None);
    ArmInvitation(world);
    MsgDispatcher::SendMessage(Logic_RefreshPipeProductEnergy);
    MsgDispatcher::SendMessage(Logic_RefreshStarBoxerMu);
    // param is 0 by now, so this removes the world's stay countdown, and EndStay is not called for
    // it.
    RefreshWorldStarBoxer();
}

}  // namespace ringside::GameFramework::LogicControl
