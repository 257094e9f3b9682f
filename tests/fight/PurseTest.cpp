/*
 * Checks the sums of a purse, first as plain arithmetic and then as coins that fall in a running
 * game. The coin tests share one pattern: read the money, let the GoldEmission throw coins, wait,
 * and compare the difference. Waits are chosen to fall shortly before or after a coin lands, pays
 * or vanishes, so a change to those times in the game has to be matched here.
 */
#include "fight/purse/Purse.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "fight/FightTest.h"
#include "fight/purse/GlodObject.h"
#include "fight/purse/GoldEmission.h"
#include "framework/audio/AudioDefine.h"
#include "framework/audio/AudioSetup.h"
#include "framework/util/MoneyText.h"
#include "support/FakeAudio.h"

#include <set>

namespace ringside {
namespace {

// A reward of 0 leaves the prize alone, 500 * 2 = 1000, while 5 multiplies it, 500 * 2 * 5 = 5000.
// Ten taps add 50 to the announced sum in both rows, but the tap coin grows with the reward from
// 10 to 50. In the last row the combo gain and the star leave the prize at 500 and lift only the
// other two sums.
TEST(Purse, FollowsBoostsWorldAndStar) {
    struct Case {
        float reward, world, comboGain;
        bool star;
        int prize, announcedAfterTenTaps, tapCoin;
    };
    for (const Case& c : {Case{0, 2, 0, false, 1000, 1050, 10}, Case{5, 2, 0, false, 5000, 5050, 50},
                          Case{0, 1, 0.04f, true, 500, 2000, 150}}) {
        const PurseRates rates = MakePurseRates(c.reward, c.world, c.comboGain, c.star);
        EXPECT_EQ(Prize(500, rates), c.prize);
        EXPECT_EQ(AnnouncedPrize(500, rates, 10), c.announcedAfterTenTaps);
        EXPECT_EQ(TapCoin(500, rates), c.tapCoin);
    }
}

using CoinTest = FightTest;

TEST_F(CoinTest, OverlappingPursesKeepTheirOwnValuesAndCoinsAreReused) {
    const auto output = std::make_shared<FakeAudioOutput>();
    Runtime::Current().Provide<AudioOutput>(output);
    GoldEmission& emitter = *FindComponent<GoldEmission>();
    // The second round finds the coins of the first one already made, so the count of children
    // must stay at 70, 35 for each of two purses in the air together. A purse is split into whole
    // coins: 1000 / 35 is cut to 28, and 35 * 28 pays 980, while 35000 divides evenly.
    for (int round = 0; round < 2; ++round) {
        const BigInteger before = Money();
        emitter.Emission(1000);
        game.Step(3);
        emitter.Emission(35000);
        game.Wait(3.9);
        EXPECT_EQ(Money(), before);
        game.Wait(3);
        EXPECT_EQ(Money() - before, 980 + 35000);
        EXPECT_EQ(emitter.GetNode().ChildCount(), 70);
    }

    // Each purse rings the till once; the coin of a tap drops silently.
    emitter.EmissionSingle(10);
    // Two rounds of two purses make 4; the single coin thrown last must not make it 5.
    const std::string& till = Shared<GameFramework::AudioSetup>().Find(AudioDefine::GetGlods)->ResPath;
    EXPECT_EQ(std::ranges::count(output->played, till, &FakeAudioOutput::Played::path), 4);
}

TEST_F(CoinTest, ANewPurseShowsAtOnceAndHoldsItsFullTimeAgain) {
    // The placeholder tells a label that is gone from one that shows an empty text.
    const auto shown = [] {
        const Node* purse = Sight::Find("gainMoney#text");
        return purse ? Sight::TextOf(*purse) : std::string{"(hidden)"};
    };
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshGainMatchMoney, {BigInteger{123400}, 1.0f});
    EXPECT_EQ(shown(), ViewExtension::ToTextStr(BigInteger{123400}));
    // The second message comes 4.5 seconds into the first showing. Were the time not started
    // afresh, the label would be gone by the check 3.8 seconds later; with a fresh start it goes
    // between 3.8 and 5.3 seconds.
    game.Wait(4.5);
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshGainMatchMoney, {BigInteger{0}, 1.0f});
    EXPECT_EQ(shown(), "0");
    game.Wait(3.8);
    EXPECT_EQ(shown(), "0");
    game.Wait(1.5);
    EXPECT_EQ(shown(), "(hidden)");
}

TEST_F(CoinTest, ATapCollectsACoinOnceItHasLandedEvenThroughTheFightersBox) {
    StartBoutAndWaitForBell(0);
    const BigInteger before = Money();
    FindComponent<GoldEmission>()->EmissionSingle(700);
    GlodObject& coin = *FindComponent<GlodObject>();
    // The coin is still in the air, so a click on it must pay nothing.
    coin.OnRayClick();
    EXPECT_EQ(Money(), before);

    game.Wait(3.2);
    const Vector2 place = Camera::Main()->WorldToScreenPoint(coin.GetNode().Position());
    game.TapAt(place);
    EXPECT_EQ(Money() - before, 700);
    // A second tap at the same place, and then the time in which an untouched coin would pay by
    // itself, must not pay the 700 again.
    game.TapAt(place);
    game.Wait(3);
    EXPECT_EQ(Money() - before, 700);
}

TEST_F(CoinTest, TheAmountsOfAPurseRiseWithoutRunningIntoEachOther) {
    GoldEmission& emitter = *FindComponent<GoldEmission>();
    emitter.Emission(35000);
    const Camera& camera = *Camera::Main();
    // Collected over the whole run, so that the test can't pass merely because too few texts were
    // ever there to collide.
    std::set<const Text*> shown;
    for (int step = 0; step < 8 * Time::kStepsPerSecond; ++step) {
        game.Step();
        std::vector<std::pair<Vector2, Vector2>> boxes;
        for (const Text* text : emitter.GetNode().GetComponentsInChildren<Text>()) {
            if (text->GetText().empty()) continue;
            shown.insert(text);
            const Vector2 size =
                text->GetNode().GetComponent<RectTransform>()->Size() / 2.f * text->GetNode().LossyScale().x;
            const Vector3 middle = text->GetNode().Position();
            // The half size is turned with the camera, which makes low and high opposite corners
            // of the text as seen on the screen.
            const Vector2 low = camera.WorldToScreenPoint(middle - camera.GetNode().Rotation() * Vector3{size, 0});
            const Vector2 high = camera.WorldToScreenPoint(middle + camera.GetNode().Rotation() * Vector3{size, 0});
            for (const auto& [otherLow, otherHigh] : boxes) {
                // Two boxes are apart if on at least one axis one ends before, or just where, the
                // other begins.
                const bool apart =
                    glm::any(glm::lessThanEqual(high, otherLow)) || glm::any(glm::lessThanEqual(otherHigh, low));
                ASSERT_TRUE(apart) << "at step " << step;
            }
            boxes.emplace_back(low, high);
        }
    }
    // Some of them, not only one.
    EXPECT_GE(shown.size(), 4u);
}

TEST_F(CoinTest, CoinsThatAreStoppedOrNeverLandPayNothing) {
    GoldEmission& emitter = *FindComponent<GoldEmission>();
    const BigInteger before = Money();
    emitter.EmissionSingle(700);
    game.Wait(2);
    emitter.StopAllGlods();

    // With this node off the second coin never lands, and it must still be gone after 12.1
    // seconds, without paying.
    FindNode("GlodDm")->SetActive(false);
    emitter.EmissionSingle(700);
    game.Wait(12.1);
    EXPECT_FALSE(FindComponent<GlodObject>());
    EXPECT_EQ(Money(), before);
}

}  // namespace
}  // namespace ringside
