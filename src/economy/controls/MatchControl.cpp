/*
 * Changes, unlocks and upgrades worlds, moves rivals, gathers money and runs the bout, each
 * started by a message that OnInit subscribes to. Choosing and unlocking a world take two steps:
 * the handler parks the request in a member and starts the loading effect, and the effect's
 * callback takes the request out and changes the current world. Both callbacks send
 * Logic_ClearMatchAgent before the current world id changes, and refresh the views after it. The
 * bout has two channels of its own, named after its fighters, which ClearBout drops together with
 * the agent.
 */
#include "economy/controls/MatchControl.h"

#include "economy/GameManager.h"
#include "economy/formulas/AbsenceFormulas.h"
#include "economy/manager/Records.h"
#include "engine/tween/Tweens.h"
#include "fight/MatchAgent.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/scene/GameLoding.h"
#include "framework/time/TimeManager.h"
#include "framework/update/UpdateManager.h"
#include "services/analytics/GameRepoter.h"
#include "tutorial/GuideSystem.h"

#include <algorithm>

namespace ringside::GameFramework::LogicControl {
namespace {

using namespace LogicEvent;

constexpr float kSecondsToCover = 1;
constexpr int kSecondWorld = 2;
constexpr int kGatheredCoins = 20;
constexpr Vector3 endMoneyDoScale{1.1f, 1.1f, 0};
constexpr float gainMoneyEffectTime = 0.1f;

/// Empties a world's offline record and begins its absence now.
void BeginAbsence(int worldId) {
    // The record is written back through GameManager once both the mark and the money are reset.
    GameManager& game = GameManager::Instance();
    const auto record = game.GetOffLineItemDataById(worldId);
    record->timeOffect = TimeManager::GetNowTime();
    record->money = "0";
    game.SetOffLineDataByItem(record);
}

/// Takes the time for which the current world stood idle from its speed-up and its boosts, and gives those seconds.
std::int64_t SettleIdleTime() {
    GameManager& game = GameManager::Instance();
    // The current world is the one settled, so the caller must already have made the chosen world
    // current.
    const double left = game.GetOffLineItemDataById(game.GetCurMatchId())->timeOffect;
    const std::int64_t idle = SecondsAway(left, TimeManager::GetNowTime());
    // The speed-up stops at zero: with 100 seconds left and 130 idle, 0 is stored and not -30.
    game.SetWatchAdsParamTime(static_cast<int>(std::max<std::int64_t>(game.GetWatchCurTime() - idle, 0)));
    game.SetCutMatchBoostItem(idle);
    return idle;
}

// Callers change the record first, its level or its open flag, because it is handed to GameManager
// as it stands.
void PayFor(const std::shared_ptr<MatchItemData>& world) {
    GameManager::Instance().ReductMoney(Records::TableAmount(world->condition));
    GameManager::Instance().SetMatchItemDataByItem(world);
}

/// The codes 1, 2 and 3 stand for 1, 10 and 50 steps along the ladder of rivals, and -1 for all the way.
void MoveRival(const Args& arg, int direction) {
    GameManager& game = GameManager::Instance();
    const auto& ladder = game.GetMatchMessageDic();
    // The whole length of the ladder is enough to overshoot from anywhere on it, and the clamp
    // below then stops at the end.
    const std::map<int, int> stepsByCode{{1, 1}, {2, 10}, {3, 50}, {-1, static_cast<int>(ladder.size())}};

    const auto rival = arg.Get<std::shared_ptr<MatchMessageItemData>>(0);
    if (const auto steps = stepsByCode.find(arg.Get<int>(1)); rival && steps != stepsByCode.end()) {
        // On a ladder of ids 1 to 200, rival 195 with code 2 going up gives 205, which is cut to
        // 200; code -1 going down gives -5, which becomes 1. The lookup that follows needs an
        // entry at each id between the ends.
        const int target = std::clamp(rival->id + direction * steps->second, ladder.front().first, ladder.back().first);
        game.SetMatchMessDic(game.GetCurMatchId(), *ladder.at(target));
    }
    // Sent even when the code was unknown or the rival null, with the rival that the current world
    // then has.
    MsgDispatcher::SendMessage(Logic_RefreshRivalBoxerData, {game.GetCurMatchMessageItemData(game.GetCurMatchId())});
}

}  // namespace

void MatchControl::OnInit() {
    Listen(Logic_ChooseWorld, &MatchControl::CutWorld);
    Listen(Logic_CreateNormalMatchAgent, &MatchControl::CreateNormalMatchAgent);
    Listen(Logic_UnLockMatch, &MatchControl::UnLockMatch);
    Listen(Logic_UpMatch, &MatchControl::UpMatch);
    Listen(Logic_ReduceRival, &MatchControl::ReduceRival);
    Listen(Logic_UpRival, &MatchControl::UpRival);
    Listen(Logic_GainOffLineMoney, &MatchControl::GainOffLineMoney);
}

void MatchControl::CutWorld(const Args& arg) {
    // The message carries the money first and the world id second, the reverse of the order in
    // Choice.
    m_choice = {arg.Get<int>(1), arg.Get<BigInteger>(0)};
    GameLoding::Instance().PlayLoding(kSecondsToCover, {this, &MatchControl::EnterChosenWorld});
}

void MatchControl::EnterChosenWorld() {
    // Taking the request out empties the member. When two requests come before the first callback,
    // that callback enters the later choice and a second one finds nothing and returns.
    const std::optional<Choice> choice = std::exchange(m_choice, std::nullopt);
    if (!choice) return;
    GameManager& game = GameManager::Instance();

    MsgDispatcher::SendMessage(Logic_ClearMatchAgent);
    game.SetOffLineMoney(choice->chooseId);
    const auto world = game.GetMatchItemDataById(choice->chooseId);
    // Kept because the next line overwrites it, and the world left behind still needs its absence
    // started.
    const int leftWorld = game.GetCurMatchId();
    game.SetCurMatchId(choice->chooseId);
    UpdateManager::Instance().StopAllRoutines();

    // SettleIdleTime reads the mark of the world that is now current. It must follow
    // SetCurMatchId, and must come before BeginAbsence, which would overwrite that mark and make
    // the idle time 0.
    const std::int64_t idle = SettleIdleTime();
    BeginAbsence(leftWorld);
    BeginAbsence(choice->chooseId);

    MsgDispatcher::SendMessage(Logic_RefreshWorldStarBoxer);
    MsgDispatcher::SendMessage(Logic_RefreshMatchPanel, {world});
    MsgDispatcher::SendMessage(Logic_RefreshMatchItemRender, {world});
    MsgDispatcher::SendMessage(Logic_RefreshBioLab);
    MsgDispatcher::SendMessage(Logic_SuperEmployeeBuff);
    // The message goes out even when nothing was earned, but then without arguments.
    MsgDispatcher::SendMessage(Logic_OpenOffLinePanel, choice->getMoney > 0 ? Args{idle, choice->getMoney} : Args{});
}

void MatchControl::UnLockMatch(const Args& arg) {
    UnLockMatchdata = arg.Get<std::shared_ptr<MatchItemData>>(0);
    if (!UnLockMatchdata) return;
    GameLoding::Instance().PlayUnLockWorldLoding(UnLockMatchdata->id, kSecondsToCover,
                                                 {this, &MatchControl::OpenChosenWorld});
    PlaySound(AudioDefine::UnLockWorld);
}

void MatchControl::OpenChosenWorld() {
    const auto world = std::exchange(UnLockMatchdata, nullptr);
    // The flag is set in the same step as it is tested, so a world that is already open returns
    // before PayFor and is not charged a second time.
    if (!world || std::exchange(world->isOpen, true)) return;
    GameManager& game = GameManager::Instance();

    MsgDispatcher::SendMessage(Logic_ClearMatchAgent);
    // Must run before SetCurMatchId, or the new world would get the mark in place of the one being
    // left.
    BeginAbsence(game.GetCurMatchId());
    PayFor(world);
    game.SetCurMatchId(world->id);
    GameRepoter::Instance().Repoterfirst_Game_worldLevel(world->id);

    MsgDispatcher::SendMessage(Logic_RefreshWorldStarBoxer);
    MsgDispatcher::SendMessage(Logic_UnLockRefreshStar);
    MsgDispatcher::SendMessage(Logic_RefreshMatchItemRender, {world});
    MsgDispatcher::SendMessage(Logic_UpOnRefreshMoney);
    MsgDispatcher::SendMessage(Logic_RefreshMatchPanel, {world});
    MsgDispatcher::SendMessage(Logic_RefreshMatchItemRender, {world});

    // Opening world 2 also opens the boxer replacement feature; ModuleOpenControl handles that
    // message.
    if (world->id != kSecondWorld) return;
    GuideSystem::Instance().SendStarEvnet("UnlockWorld2");
    MsgDispatcher::SendMessage(Logic_SendModuleOpen, {ModuleOpenConst::replaceBoxer});
}

void MatchControl::UpMatch(const Args& arg) {
    const auto world = arg.Get<std::shared_ptr<MatchItemData>>(0);
    if (!world) return;
    // Raised before PayFor, which passes the record on with its new level.
    ++world->level;
    PayFor(world);
    MsgDispatcher::SendMessage(Logic_UpOnRefreshMoney);
    MsgDispatcher::SendMessage(Logic_RefreshMatchPanel, {world});
}

void MatchControl::UpRival(const Args& arg) {
    MoveRival(arg, 1);
}

void MatchControl::ReduceRival(const Args& arg) {
    MoveRival(arg, -1);
}

void MatchControl::GainOffLineMoney(const Args& arg) {
    // The three arguments are the multiplier, the point where the coins start, and the background
    // node to pulse.
    if (arg.Size() < 3) return;
    GameManager& game = GameManager::Instance();
    BigInteger sum;
    for (const auto& [worldId, record] : game.GetOffLineMoneyDic()) {
        if (worldId == game.GetCurMatchId()) continue;
        // The amount is zeroed as it is read, so a second request cannot collect it again. Worlds
        // holding 500 and 300 with a multiplier of 2 give 1600.
        sum += Records::SavedAmount(std::exchange(record->money, "0")) * arg.Get<int>(0);
        record->timeOffect = TimeManager::GetNowTime();
    }

    // The sequence is built with auto-kill off, so the one from the last gathering has to be ended
    // here before it is replaced.
    moneyBgDo.Kill();
    if (const auto background = arg.Get<Handle<Node>>(2)) {
        // Built paused and kept in a member, so that creditCoin can replay the pulse, a growth to
        // 1.1 and a return to 1, whenever a share is credited.
        moneyBgDo = Tweens::Sequence(*background)
                        .Append(Tweens::Scale(*background, endMoneyDoScale, gainMoneyEffectTime))
                        .Append(Tweens::Scale(*background, Vector3{1}, gainMoneyEffectTime))
                        .SetAutoKill(false)
                        .Pause();
    }
    // The share is worked out once and captured by value, because the callback runs after this
    // method's sum is gone.
    const auto creditCoin = [this, share = sum / kGatheredCoins] {
        GameManager::Instance().AddMoney(share, true);
        moneyBgDo.Restart();
    };
    // From the world map, which stays open.
    game.CreateMoneyFlyEffect(arg.Get<Vector3>(1), FlyingCoin::Money, kGatheredCoins, sum, {this, creditCoin}, true,
                              CoinLayer::OverOpenWindows);
    MsgDispatcher::SendMessage(Logic_RefreshGainOffLineMoney);
}

void MatchControl::CreateNormalMatchAgent(const Args& arg) {
    // The old bout must go while the channel members still hold its names; once they are
    // overwritten below, its listeners could no longer be found.
    ClearBout();
    normalMatchAgent = Make<MatchAgent>(arg);
    // Failure is keyed by the agent's own id and victory by its enemy's.
    m_failureChannel = Channel(Logic_MatchFailure, normalMatchAgent->GetInstanceID());
    m_victoryChannel = Channel(Logic_MatchNormalVictory, normalMatchAgent->EnemyId());
    Listen(m_failureChannel, &MatchControl::Logic_NormalMatchFailure);
    Listen(m_victoryChannel, &MatchControl::NormalMatchVictory);
}

void MatchControl::NormalMatchVictory() {
    const Handle<MatchAgent> won = normalMatchAgent;
    if (!won) return;
    // Sent while the won bout is still held, so listeners can reach it through Bout.
    MsgDispatcher::SendMessage(Logic_NormalMatchComlete);
    // A listener may have begun the next bout already.
    if (won) ClearBout();
}

void MatchControl::Logic_NormalMatchFailure() {
    // Cleared before the message, the reverse of a victory, so listeners find Bout empty and may
    // start another at once.
    ClearBout();
    MsgDispatcher::SendMessage(Logic_MatchComplete);
}

void MatchControl::ClearBout() {
    // Moving the agent into a local empties the member first, so a call that comes back here
    // during Clear returns early. The agent is released when the local goes out of scope.
    const Owned<MatchAgent> bout = std::move(normalMatchAgent);
    if (!bout) return;
    StopListening(m_failureChannel);
    StopListening(m_victoryChannel);
    bout->Clear();
}

}  // namespace ringside::GameFramework::LogicControl
