/*
 * Drives bouts for the tests built on it, by sending messages over the bus and then playing the
 * game until their effect shows. Recordings are tied to ear, which SetUp makes last, so Record has
 * to wait until SetUp is done. A bout counts as on for as long as an EnemyEntity can be found.
 */
#include "fight/FightTest.h"

#include "engine/render/Camera.h"
#include "fight/characters/EnemyEntity.h"
#include "fight/purse/Purse.h"

namespace ringside {

void FightTest::SetUp() {
    game.StartPlay();
    SkipTutorial();
    game.Wait(1);
    ear = Make<Object>();
}

const std::vector<Args>& FightTest::Record(std::string_view message) {
    // A deque keeps references to its elements valid while it grows at the back, so earlier
    // listeners and callers still hold theirs after another Record.
    std::vector<Args>& heard = recordings.emplace_back();
    MsgDispatcher::AddEventListener(message, {ear.Get(), [&heard](const Args& arg) { heard.push_back(arg); }});
    return heard;
}

void FightTest::SendBoxer(const BigInteger& power) {
    MsgDispatcher::SendMessage(LogicEvent::Logic_BoxerFormBioLabToMatch, {power});
}

void FightTest::StartBoutAndWaitForBell(const BigInteger& power) {
    // Listening starts before the boxer is sent, or a bell rung during the sending would be
    // missed.
    const auto& taps = Record(LogicEvent::Logic_MatchBoxerCanClick);
    SendBoxer(power);
    ASSERT_TRUE(game.Until([&] { return !taps.empty(); }, 3));
    game.Step(2);
}

bool FightTest::IsBoutOn() {
    return FindComponent<EnemyEntity>() != nullptr;
}

void FightTest::FinishBout() {
    ASSERT_TRUE(game.Until([] { return !IsBoutOn(); }, 20));
}

void FightTest::GoToWorld(int world) {
    const auto record = GameManager::Instance().GetMatchItemDataById(world);
    if (record->isOpen) {
        MsgDispatcher::SendMessage(LogicEvent::Logic_ChooseWorld, {BigInteger{0}, world});
    } else {
        MsgDispatcher::SendMessage(LogicEvent::Logic_UnLockMatch, {record});
    }
    game.Wait(3.5);
    ASSERT_EQ(GameManager::Instance().GetCurMatchId(), world);
}

Vector2 FightTest::RingOnScreen() {
    return Camera::Main()->WorldToScreenPoint(FindNode("MatchItemRender(Clone)")->TransformPoint({0, 8, 0}));
}

BigInteger FightTest::PurseFor(const BigInteger& power) {
    return Prize(power, CurrentPurseRates());
}

}  // namespace ringside
