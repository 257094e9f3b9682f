/*
 * Covers what the player sees around the energy: flying coins, taps on models, highlights and
 * bursts of icons. The effects run over time, so the tests start them, wait, and check both the
 * result and that nothing stays behind in the scene. Models and icons are partly built in the
 * tests themselves, which keeps their places and limits known.
 */
#include "energy/EnergyTest.h"
#include "energy/effects/MoneyEffect.h"
#include "energy/legacy/UICurrencyCollect.h"
#include "energy/taps/ModleEvent.h"
#include "engine/assets/ResourceStore.h"
#include "engine/scene/Templates.h"

namespace ringside {
namespace {

using EffectsTest = EnergyTest;

TEST_F(EffectsTest, EachCoinPaysItsShareOnArrival) {
    const BigInteger money = Economy().GetCurMoney();
    const int diamonds = Economy().GetStone();
    int callbacks = 0;
    // Each of the 7 coins carries 1000 / 7 = 142 in whole numbers, so 994 arrive and the rest is
    // dropped.
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Money, 7, 1000);
    // A diamond coin is worth one diamond whatever the amount says, which makes 5.
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Diamond, 5, 1000);
    // With a callback each coin calls it instead of paying, so none of this reaches the wallet.
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Money, 3, 1000, Unowned([&] { ++callbacks; }));
    Instantiate("Prefabs/Effect/GetMoneyEffect")
        ->GetComponent<MoneyEffect>()
        ->SetOrignal({}, {}, 0, 360, 0, 9, {}, true);

    // Still in flight: the money must not be there before the coins are.
    game.Wait(0.8);
    EXPECT_EQ(Economy().GetCurMoney(), money);
    game.Wait(2);
    EXPECT_EQ(Economy().GetCurMoney(), money + 994);
    EXPECT_EQ(Economy().GetStone(), diamonds + 5);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(FindComponent<MoneyEffect>(), nullptr);
}

TEST_F(EffectsTest, ATapReachesOnlyTheNearestModelAndNoneUnderAWindow) {
    int taps = 0;
    Node& model = Node::Create("Model");
    model.SetPosition({41, -8, 0});
    model.AddComponent<BoxCollider>();
    model.AddComponent<ModleEvent>().OnClick = Unowned([&] { ++taps; });
    Node& cover = Node::Create("Cover", &model);
    // As a child the cover moves with the model and lies between it and the camera. It has no
    // click handler, yet it still takes the tap.
    cover.SetLocalPosition({-1, 0.38f, 1});
    cover.AddComponent<BoxCollider>();

    Tap(model);
    EXPECT_EQ(taps, 0);
    cover.SetActive(false);
    Tap(model);
    EXPECT_EQ(taps, 1);
    // A press that slides away is no click, so the count stays at 1.
    Nudge(model);
    Send(LogicEvent::Logic_OpenLodindMarkUI, {true});
    game.Step();
    Tap(model);
    EXPECT_EQ(taps, 1);
}

TEST_F(EffectsTest, AHighlightPulsesItsModelAndDoesNothingWithoutOne) {
    auto& bare = Node::Create("Bare").AddComponent<ModleStreamerEffect>();
    bare.ShowEffect(true);
    bare.ShowHighLightEffect(true);
    bare.ShowClickEffect(true);
    EXPECT_TRUE(bare.IsError);

    Node& boxer = *Lab().CurrentBoxer();
    auto& look = *boxer.GetComponentInChildren<ModleStreamerEffect>();
    EXPECT_EQ(look.GetNode().GetComponent<Model>()->GetMaterial().shader, Shader::Sweep);
    for (const bool outlined : {false, true}) {
        look.ShowHighLightEffect(outlined);
        look.ShowClickEffect(true);
        // The outline replaces the glow, so just one of the two rounds glows.
        EXPECT_EQ(look.GetNode().GetComponent<Highlighter>()->IsGlowing(), !outlined);
        EXPECT_EQ(boxer.LocalScale().x, 1.3f);
        // The pulse has to end at exactly 1, or the next round would start from a wrong size.
        game.Wait(0.15);
        EXPECT_EQ(boxer.LocalScale().x, 1);
    }
}

TEST_F(EffectsTest, CurrencyIconsFlyOneBurstAtATime) {
    Resources().Add("Burst.xml", R"(
        <node name="Burst" size="9 9">
          <UICurrencyCollect prefab="Icon" minIcon="2" maxIcon="6" maxCurrency="100"/>
          <node name="Icon" size="9 9"><Image/></node>
        </node>)");
    Node& node = *Instantiate("Burst");
    auto& burst = *node.GetComponent<UICurrencyCollect>();
    game.Step();

    // 99 is below maxCurrency and gives the minimum of 2 icons. The second call is ignored while
    // the first burst flies; only after StopAni does 500 bring the full 6.
    burst.BoombToCollectCurrency(99, {});
    burst.BoombToCollectCurrency(500, {});
    EXPECT_EQ(node.GetComponentsInChildren<Image>().size(), 2u);
    burst.StopAni();
    burst.BoombToCollectCurrency(500, {});
    EXPECT_EQ(node.GetComponentsInChildren<Image>().size(), 6u);
    game.Wait(1.2);
    EXPECT_FALSE(burst.isPlaying());
    // The icons are gone, and the template node alone is left.
    EXPECT_EQ(node.ChildCount(), 1);
}

}  // namespace
}  // namespace ringside
