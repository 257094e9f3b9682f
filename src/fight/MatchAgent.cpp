/*
 * Runs a bout by answering bus messages and count-downs. Once both fighters stand in place, the
 * count-down starts, at once or when the referee's side asks for it; near its end taps stop, the
 * finisher is struck, and SecComplete sends the loser down. The fall then closes the bout directly
 * or, with a referee, starts his ceremony. Several paths can reach the knock-out and the purse, so
 * m_isKnockedOut and gainMoney let only the first through.
 */
#include "fight/MatchAgent.h"

#include "economy/GameManager.h"
#include "fight/characters/PlayerEntity.h"
#include "fight/purse/Purse.h"
#include "framework/bus/GlobalEventType.h"
#include "framework/time/TimeManager.h"
#include "tutorial/GuideProcess.h"
#include "tutorial/GuideSystem.h"

namespace ringside {
namespace {

// The places of what the rules need among a bout's items.
enum BoutItem { kEnemyItem = 0, kMyBoxerItem = 1, kSecondsItem = 2, kPowerItem = 6, kRefereeItem = 8 };

// With this much of the count-down left, taps stop counting, and then the finisher begins.
constexpr int kTapsEndMilliseconds = 1200;
constexpr int kFinisherMilliseconds = 1000;
// Equal to kFinisherMilliseconds, so the knock-out follows the finisher after the same time
// whether the rival's health or the clock runs out.
constexpr float kFinisherSeconds = 1;
constexpr int kCountMilliseconds = 1000;
/// From the fall to the end of a refereed bout.
constexpr int kCeremonyMilliseconds = 4258;

/// The tutorial sends for the lab's next boxer itself after its two fights.
bool IsTutorialFight() {
    const int process = GuideProcess::Instance().currPId;
    return process == 1 || process == 2;
}

}  // namespace

// Members are initialised in the order of their declaration, and the ids are read from the two
// handles, so the handles must stay declared before them.
MatchAgent::MatchAgent(const Args& bout)
    : enemyEntity(bout.Get<Handle<PlayerEntity>>(kEnemyItem)),
      myBoxerEntity(bout.Get<Handle<PlayerEntity>>(kMyBoxerItem)),
      m_enemyId(enemyEntity->GetInstanceID()),
      m_myBoxerId(myBoxerEntity->GetInstanceID()),
      myBoxerPower(bout.Get<BigInteger>(kPowerItem)),
      countDown(bout.Get<double>(kSecondsItem)) {
    // With no referee among the items, the id stays kNoReferee, which is what HasReferee tests
    // throughout.
    if (const auto referee = bout.Get<Handle<Object>>(kRefereeItem)) refereeInstanceId = referee->GetInstanceID();
    // Listens before it announces the bout, so that an answer to these messages is not missed.
    AddListeners();

    MsgDispatcher::SendMessage(BoutChannel(LogicEvent::Logic_StartMatch));
    // This channel is built from the ids of the nodes, unlike the others here, which use the ids
    // of the fighters themselves.
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_StartNewRound, myBoxerEntity->GetNode().GetInstanceID(),
                                       enemyEntity->GetNode().GetInstanceID()));
    MsgDispatcher::SendMessage(LogicEvent::Logic_NpcCanWork, {true});
}

void MatchAgent::Clear() {
    CancelTimers();
    StopListening();
}

void MatchAgent::AddListeners() {
    Listen(BoutChannel(LogicEvent::Logic_BoxerTakePlace), &MatchAgent::BoxerTakePlace);
    Listen(BoutChannel(LogicEvent::Logic_BoxerDeath), &MatchAgent::BoxerDeath);
    Listen(BoutChannel(LogicEvent::Logic_StopComplete), &MatchAgent::StopComplete);
    // The channel tells who was hit, so each listener keeps its victim's id for PassOnHit to
    // address.
    for (const int victim : {m_enemyId, m_myBoxerId}) {
        Listen(Channel(LogicEvent::Logic_AttckCallAgent, victim),
               [this, victim](const Args& arg) { PassOnHit(victim, arg); });
    }
    Listen(BoutChannel(LogicEvent::Logic_EndOfTheRound), &MatchAgent::EndOfTheRound);
    Listen(BoutChannel(LogicEvent::Logic_RefereeArriveAtFallBoxer), &MatchAgent::RefereeArriveAtFallBoxer);
    Listen(BoutChannel(LogicEvent::Logic_RefereeBoxerStop), &MatchAgent::StopFighters);
    Listen(Channel(LogicEvent::Logic_MatchCountBack, m_myBoxerId), &MatchAgent::MatchCountBack);
    Listen(BoutChannel(LogicEvent::Logic_SetMatchMoney), &MatchAgent::SetMatchMoney);
    Listen(LogicEvent::Logic_RefreshMatchItemRender, &MatchAgent::CancelTimers);
    Listen(LogicEvent::Logic_ClickBoxerMatch, &MatchAgent::ClickBoxerMatch);
    Listen(LogicEvent::Logic_enemyHpIsZero, &MatchAgent::enemyHpIsZero);
}

void MatchAgent::BoxerTakePlace() {
    // Each fighter reports once: the first call leaves the count at 1, and the second opens the
    // bout and sets it back to 0.
    if (++takePlace < 2) return;
    // A referee does all this himself, once the ring girl has left.
    if (!HasReferee()) {
        MsgDispatcher::SendMessage(LogicEvent::Logic_MatchBoxerCanClick, {true});
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_StartChooseBoxerFight, m_myBoxerId), {false});
        StartCountDown();
    }
    isStart = true;
    takePlace = 0;
}

void MatchAgent::MatchCountBack() {
    // Filled in before the timer's first report, since ClickBoxerMatch turns taps away while
    // residue is still 0.
    residue = CountDownMilliseconds();
    StartCountDown();
}

void MatchAgent::StartCountDown() {
    timeEvent = TimeManager::Instance().AddCoundDown2(CountDownMilliseconds(), {this, &MatchAgent::SecComplete},
                                                      {this, &MatchAgent::EveryHandle});
}

void MatchAgent::EveryHandle(int, int millisecondsLeft) {
    residue = millisecondsLeft;
    // A report of 1100 only ends the taps, and one of 1000 or less also strikes the finisher. From
    // then on heavyAttack turns further reports away, so it is struck once.
    if (residue > kTapsEndMilliseconds || heavyAttack) return;
    MsgDispatcher::SendMessage(LogicEvent::Logic_MatchBoxerCanClick, {false});
    if (residue <= kFinisherMilliseconds) HeavyAttack();
}

void MatchAgent::EndOfTheRound(const Args& arg) {
    // No more turns are handed out once the finisher has begun.
    if (heavyAttack) return;
    // The corner named in the message is the one that fights next.
    const int next = arg.Get<Corner>(0) == Corner::Player ? m_myBoxerId : m_enemyId;
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_StartChooseBoxerFight, next), {HasReferee()});
}

void MatchAgent::PassOnHit(int victimId, const Args& arg) const {
    if (isStart) MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_EnemyAttack, victimId), {arg.Get<int>(0)});
}

void MatchAgent::ClickBoxerMatch() {
    if (!isStart || residue <= kTapsEndMilliseconds || heavyAttack) return;
    MsgDispatcher::SendMessage(LogicEvent::Logic_PlayerClickEnemyBeAttack, {myBoxerPower});
}

// The rival's health may run out before the clock does. The finisher then starts now, and EndMatch
// leads to the same SecComplete as the count-down; whichever comes second finds m_isKnockedOut
// set.
void MatchAgent::enemyHpIsZero() {
    TimeManager::Instance().Remove(boxerDeathCountDown);
    HeavyAttack();
    if (!gainMoney) GameManager::Instance().StartRoutine(EndMatch());
}

Routine MatchAgent::EndMatch() {
    co_await Seconds{kFinisherSeconds};
    SecComplete();
}

// Besides starting the blow, the flag shuts out taps, new turns and the count-down's reports until
// SecComplete clears it.
void MatchAgent::HeavyAttack() {
    heavyAttack = true;
    MsgDispatcher::SendMessage(LogicEvent::Logic_MatchBoxerCanClick, {false});
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_heavyAttack, PlayerWins() ? m_myBoxerId : m_enemyId),
                               {HasReferee()});
}

void MatchAgent::SecComplete() {
    // Passes once for each bout, and not at all when the purse has already been decided.
    if (gainMoney || std::exchange(m_isKnockedOut, true)) return;
    heavyAttack = false;
    TimeManager::Instance().Remove(boxerDeathCountDown);
    GuideSystem::Instance().FightOver();

    if (!PlayerWins()) {
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_MyBoxerDeath, m_myBoxerId));
        return;
    }
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_EnemyDeath, m_enemyId));
    // Without a referee the purse is settled here, through the bus, where this agent's own
    // SetMatchMoney listens. With one it waits for StopComplete or, at the latest,
    // EndRefereedBout.
    if (!HasReferee()) MsgDispatcher::SendMessage(BoutChannel(LogicEvent::Logic_SetMatchMoney), {myBoxerEntity});
}

void MatchAgent::BoxerDeath(const Args& arg) {
    // From here PassOnHit and ClickBoxerMatch let nothing through.
    isStart = false;
    MsgDispatcher::SendMessage(LogicEvent::Logic_NpcCanWork, {false});

    if (!HasReferee()) {
        StopFighters();
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_MatchNormalVictory, m_enemyId));
        if (!IsTutorialFight()) MsgDispatcher::SendMessage(LogicEvent::Logic_BoxerGoToBioLab);
        return;
    }
    // Started at the fall, so the bout closes even if the referee never reports back.
    lastOverTime = TimeManager::Instance().AddCoundDown2(kCeremonyMilliseconds, {this, &MatchAgent::EndRefereedBout});
    const auto fallen = arg.Get<Handle<PlayerEntity>>(0) == enemyEntity ? enemyEntity : myBoxerEntity;
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_CountBackWords, refereeInstanceId),
                               {fallen, enemyEntity, myBoxerEntity});
}

void MatchAgent::RefereeArriveAtFallBoxer() {
    // Begins only when the referee has reached the fallen fighter; when it runs out, he is told
    // who has won.
    boxerDeathCountDown =
        TimeManager::Instance().AddCoundDown2(kCountMilliseconds, {this, &MatchAgent::CountBackWordsComplete});
}

void MatchAgent::CountBackWordsComplete() {
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_RefereeGainVictoryStop, refereeInstanceId),
                               {Winner(), enemyEntity, myBoxerEntity});
}

void MatchAgent::EndRefereedBout() {
    // This timer runs on the wall clock and the referee walks in game time, so after a pause he may not be there yet.
    SetMatchMoney({Winner()});
    MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_MatchNormalVictory, m_enemyId));
    MsgDispatcher::SendMessage(LogicEvent::Logic_BoxerGoToBioLab);
}

void MatchAgent::SetMatchMoney(const Args& arg) {
    // The first call decides, even when it pays nothing: after a win by the rival, a later call
    // naming the player's fighter is ignored.
    if (std::exchange(gainMoney, true)) return;
    const auto winner = arg.Get<Handle<PlayerEntity>>(0);
    if (!winner || winner != myBoxerEntity) return;

    GameManager& economy = GameManager::Instance();
    // Taken once, so that the dropped money and the announced sum rest on the same rates.
    const PurseRates rates = CurrentPurseRates();
    MsgDispatcher::SendMessage(LogicEvent::Logic_PlayMoneyDrop, {Prize(myBoxerPower, rates)});
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshGainMatchMoney,
                               {AnnouncedPrize(myBoxerPower, rates, economy.GetCombooAddNormal()), rates.reward});
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshMoney);
    // Cleared last, after the combo addition has been read for the announcement.
    economy.SetCombooTimes(0);
}

void MatchAgent::StopFighters() {
    MsgDispatcher::SendMessage(BoutChannel(LogicEvent::Logic_BoxerStop), {HasReferee()});
}

void MatchAgent::StopComplete(const Args& arg) {
    // The purse is settled before the victory is announced.
    MsgDispatcher::SendMessage(BoutChannel(LogicEvent::Logic_SetMatchMoney), {arg.Get<Handle<PlayerEntity>>(0)});
    MsgDispatcher::SendMessage(BoutChannel(LogicEvent::Logic_GainVictoryBoxer));
}

void MatchAgent::CancelTimers() {
    for (const int timer : {timeEvent, boxerDeathCountDown, lastOverTime}) TimeManager::Instance().Remove(timer);
}

Handle<PlayerEntity> MatchAgent::Winner() const {
    // Power alone decides, and equal powers go to the player's fighter.
    return PlayerWins() ? myBoxerEntity : enemyEntity;
}

int MatchAgent::CountDownMilliseconds() const {
    // The cast applies to countDown before the multiplication, so fractions of a second are
    // dropped: 12.9 counts as 12 seconds.
    return static_cast<int>(countDown) * kMillisecondsPerSecond;
}

}  // namespace ringside
