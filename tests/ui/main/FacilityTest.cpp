/*
 * Runs the same purchase tests against the lab and the elevator, then checks the main screen
 * around them: stage frame, hire buttons, rising energy figures and the elevator's gauge. The
 * tests set money or data in the economy, tap nodes by selector, and compare what the screen shows
 * with the economy's own figures. Several change data directly and then send Logic_RefreshMatchId
 * before they read the screen.
 */
#include "economy/superemployees/SuperEmployeeFactors.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "framework/util/Util.h"
#include "layout/Layout.h"
#include "ui/framework/Behaviours.h"
#include "ui/main/MainScreenTest.h"
#include "ui/main/common/ViewHelpers.h"
#include "ui/main/facility/FacilityLevels.h"

namespace ringside {
namespace {

using namespace LogicEvent;

// Stands for money without a practical limit: where a test uses it, the batch and stage rules
// decide how many levels are bought.
const BigInteger kFortune = BigInteger::Pow(10, 200);

/// The same cases for the lab (true) and the elevator.
class FacilityTest : public MainScreenTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        OpenModule(ModuleOpenConst::biolabAndBoxerModule);
        game.Step(2);
    }

    static bool IsLab() { return GetParam(); }
    // Wraps the data that is current at the moment of the call. The tests call it again after a
    // purchase or a jump instead of keeping the result, so each check sees the new level.
    static FacilityLevels Now() {
        return IsLab() ? FacilityLevels{Economy().GetCurBioLabItemData()}
                       : FacilityLevels{Economy().GetCurPipeItemData()};
    }

    /// As a world change would, it announces no level-up.
    static void JumpToLevel(int level) {
        if (IsLab()) {
            Economy().SetCurBioLabItemData(level, *Economy().GetCurBioLabItemData());
        } else {
            Economy().SetCurPipeItemData(level, *Economy().GetCurPipeItemData());
        }
        Send(Logic_RefreshMatchId);
    }

    void OpenWindow() {
        game.Tap(IsLab() ? "rightPoint#go/bg#btn" : "effientBg#btn");
        game.Wait(0.4);
    }

    /// Buys the batch, and checks that the price shown is the price charged.
    void Buy(const std::string& batch) {
        game.Tap(batch);
        // The price has to be read before the tap, because afterwards the label shows the cost of
        // the next batch or "Max". The charge is formatted by ToTextStr as well, so the check is
        // as fine as the displayed figure.
        const std::string shown = TextAt("cost#text");
        const BigInteger before = Economy().GetCurMoney();
        game.Tap("upBtn#btn");
        EXPECT_EQ(ViewExtension::ToTextStr(before - Economy().GetCurMoney()), shown) << batch;
    }

    static Color PriceColor() { return Sight::Find("cost#text")->GetComponent<Text>()->GetColor(); }
};

TEST_P(FacilityTest, TheBadgeBuysALevelForExactlyItsPrice) {
    const char* button = IsLab() ? "levelBg#btn" : "energyDeviceBg#btn";
    const char* arrow = IsLab() ? "biolabUp#go" : "pipeUp#go";
    const BigInteger price = Now().Price(1);
    // One unit short must leave the level and the arrow as they were. The exact price must then
    // buy one level and leave 0, which pins the limit from both sides.
    SetMoney(price - 1);
    game.TryTap(button);
    EXPECT_EQ(Now().Level(), 1);
    EXPECT_FALSE(Shows(arrow));

    SetMoney(price);
    EXPECT_TRUE(Shows(arrow));
    game.Tap(button);
    EXPECT_EQ(Now().Level(), 2);
    EXPECT_EQ(Economy().GetCurMoney(), 0);
    EXPECT_EQ(TextAt(button), "Level 2");
}

TEST_P(FacilityTest, TheWindowBuysBatchesAndForgetsTheChoiceWhenClosed) {
    SetMoney(kFortune);
    OpenWindow();
    Buy("x10#tog");
    Buy("x50#tog");
    // Starting at level 1, the two batches give 1 + 10 + 50 = 61.
    EXPECT_EQ(TextAt("Up/level#text"), "Level 61");

    // maxLv is the last level of the current stage, so the next stage begins one above it. The max
    // batch has to stop there although money is left, as the further purchase below shows.
    const int nextStage = Now().Stage().maxLv + 1;
    EXPECT_EQ(TextAt("NextstageRoomLv#text"), "(next boost at level " + std::to_string(nextStage) + ")");
    Buy("max#tog");
    EXPECT_EQ(Now().Level(), nextStage);

    game.Tap("closeBtn#btn");
    OpenWindow();
    // No batch is chosen after reopening, so this tap must buy a single level. Had the window
    // remembered max, it would have gone on by a whole stage.
    game.Tap("upBtn#btn");
    EXPECT_EQ(Now().Level(), nextStage + 1);
}

TEST_P(FacilityTest, MaxReachesTheNextStageForExactlyTheShownPriceAndNotACentLess) {
    OpenWindow();
    game.Tap("max#tog");
    // Both figures are taken while the facility stands at level 1, since Now() would answer for
    // the new stage after the purchase. 1 + levels is the first level of that stage.
    const int levels = Now().Stage().LevelsToNextStage(1);
    const BigInteger price = Now().Price(levels);
    EXPECT_EQ(TextAt("cost#text"), ViewExtension::ToTextStr(price));

    // A sum that misses the whole batch by one unit must not buy a smaller one either: the level
    // stays at 1.
    SetMoney(price - 1);
    game.TryTap("upBtn#btn");
    EXPECT_EQ(Now().Level(), 1);
    SetMoney(price);
    game.Tap("upBtn#btn");
    EXPECT_EQ(Now().Level(), 1 + levels);
    EXPECT_EQ(Economy().GetCurMoney(), 0);
}

TEST_P(FacilityTest, ThePriceTellsWhetherItCanBePaidAndWhetherItIsCut) {
    const BigInteger full = Now().Price(1);
    OpenWindow();
    SetMoney(full - 1);
    EXPECT_EQ(PriceColor(), FigureColor::kLacking);
    SetMoney(full);
    EXPECT_EQ(PriceColor(), FigureColor::kPlain);

    // Both facilities get the cut, so the test needs no branch. A reductCost of 0.25 takes a
    // quarter off: with a full price of 100 the level costs 75, and 25 of the 100 remain, which is
    // the full / 4 expected at the end.
    Economy().GetCurBioLabItemData()->reductCost = 0.25f;
    Economy().GetCurPipeItemData()->reductCost = 0.25f;
    SetMoney(full);
    EXPECT_EQ(PriceColor(), FigureColor::kSkilled);
    Buy("x1#tog");
    EXPECT_EQ(Economy().GetCurMoney(), full / 4);
}

TEST_P(FacilityTest, ABatchStopsAtTheLastLevelAndTheGainsReturnAfterAReset) {
    const int last = Now().LastLevel();
    JumpToLevel(last - 3);
    // Three levels are left and the money pays for exactly those three. A batch priced for all 50
    // could not be bought, so the purchase succeeds only if the batch is shortened first.
    SetMoney(Now().Price(3));
    OpenWindow();
    game.Tap("x50#tog");
    // The gain previewed for the shortened batch must not come out negative.
    EXPECT_EQ(TextAt("nextGainEWhole#text").find('-'), std::string::npos);
    Buy("x50#tog");
    EXPECT_EQ(Now().Level(), last);
    EXPECT_EQ(TextAt("cost#text"), "Max");
    EXPECT_FALSE(Shows("nextGainEWhole#text"));

    // The window stays open during the jump, so it has to bring back by itself the gains it hid at
    // the last level.
    JumpToLevel(1);
    EXPECT_TRUE(Shows("nextGainEWhole#text"));
}

TEST_P(FacilityTest, TheOutputHoldsTheBoxersMultiplierOnce) {
    // The multiplier is set before the expected output is asked from the economy. If the screen
    // applied the 4 once more, its text would no longer match that output.
    Economy().GetCurReplaceBoxer()->mu = 4;
    Economy().GetCurBioLabItemData()->gainEmployee = 1;
    Economy().GetCurPipeItemData()->gainEmployee = 1;
    OpenWindow();
    const BigInteger output = IsLab() ? Economy().GetBioLabSecondEnergy(1) : Economy().GetPipeSecondEnergy(1);
    // Zero times any multiplier is still zero, so an output of 0 would prove nothing about how
    // often it was applied.
    ASSERT_GT(output, 0);
    Send(Logic_RefreshMatchId);
    EXPECT_EQ(Sight::Find("energySpeed#text")->GetComponent<Text>()->GetText(), RateText(output));
}

TEST_P(FacilityTest, TheNextLevelsOutputIsWhatAPurchaseBringsWhileASkillRuns) {
    Play("give rooms 3");
    const auto lab = Economy().GetCurBioLabItemData();
    const auto elevator = Economy().GetCurPipeItemData();
    lab->gainEmployee = elevator->gainEmployee = 1;
    // The raised factors are in place before the window opens and stay through the purchase, so
    // the preview and the rate that follows are worked out under the same conditions.
    lab->upGaveEnergySpeed = elevator->upGainEnergySpeed = elevator->upMoveSpeed = 3;
    SetMoney(kFortune);
    OpenWindow();
    Send(Logic_RefreshMatchId);
    const auto rate = [](const char* selector) {
        // stod reads the leading number and ignores what follows, so "12.5K/s" gives 12.5. The
        // figures compared must therefore share the same magnitude suffix.
        return std::stod(FindNode(selector)->GetComponent<Text>()->GetText());
    };
    // Taken before the purchase; afterwards the same label would already look one level further
    // ahead.
    const double preview = rate(IsLab() ? "nextCost#text" : "nextSpeed#text");
    EXPECT_GT(preview, rate("energySpeed#text"));
    game.Tap("upBtn#btn");
    // The elevator's preview takes a storey a little lower than the tower's.
    EXPECT_NEAR(rate("energySpeed#text"), preview, preview * 0.01);
}

TEST_P(FacilityTest, OnlyTheRatesThatSayPerSecondCarryTheUnit) {
    SetMoney(kFortune);
    OpenWindow();
    Send(Logic_RefreshMatchId);
    struct Figure {
        const char* text;
        bool perSecond;
    };
    // The lists differ because the same selector can carry the unit in one window and not in the
    // other: gaveESpeed#text has it for the elevator but not for the lab.
    const std::vector<Figure> lab{{"gaveESpeed#text", false},
                                  {"nextGaveESpeed#text", true},
                                  {"energySpeed#text", true},
                                  {"nextCost#text", false}};
    const std::vector<Figure> elevator{{"gaveESpeed#text", true},  {"nextGaveESpeed#text", true},
                                       {"moveSpeed#text", true},   {"nextMoveSpeed#text", true},
                                       {"energySpeed#text", true}, {"nextSpeed#text", true}};
    for (const auto& [text, perSecond] : IsLab() ? lab : elevator) {
        EXPECT_EQ(TextAt(text).ends_with("/s"), perSecond) << text << ": " << TextAt(text);
    }
}

TEST_P(FacilityTest, TheTowerDoesNotScrollBehindTheWindow) {
    Play("give rooms 4\nwait 1");
    const auto height = [] { return Camera::Main()->GetNode().Position().y; };
    const float start = height();
    OpenWindow();
    Play("drag 30 1600 0 -600 0.3\nwait 1");
    EXPECT_EQ(height(), start);

    // The same drag is repeated with the window closed and now lowers the camera. Without this
    // second half, the first could pass merely because the gesture scrolls nothing.
    game.Tap("closeBtn#btn");
    Play("drag 30 1600 0 -600 0.3\nwait 1");
    EXPECT_LT(height(), start);
}

// Bool() supplies false and true, so each TEST_P runs twice, once named Elevator and once Lab. The
// two names must differ, since test names within a suite have to be unique.
INSTANTIATE_TEST_SUITE_P(, FacilityTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "Lab" : "Elevator"; });

using OverlayTest = MainScreenTest;

TEST_F(OverlayTest, TheElevatorsPriceRiseStandsWhereTheOtherRowsFiguresStand) {
    OpenModule(ModuleOpenConst::biolabAndBoxerModule);
    game.Step(2);
    game.Tap("effientBg#btn");
    game.Wait(0.4);
    const auto left = [](const char* selector) { return ScreenRect(*FindNode(selector))->min.x; };
    EXPECT_EQ(left("nextCost#text"), left("gainEWhole#text"));
}

TEST_F(OverlayTest, TheStageFrameFollowsAChangeOfWorld) {
    const auto stage = Economy().GetBioLabLvInterval(30);
    // A stage above the first is needed: a frame that had stayed at index 0 would otherwise show
    // the right stars by chance.
    ASSERT_GT(stage->stageIndex, 0);
    // The last level of the stage is chosen so that the progress bar must stand near its end.
    Economy().SetCurBioLabItemData(stage->maxLv, *Economy().GetCurBioLabItemData());
    Send(Logic_RefreshMatchId);

    const Node& frame = *FindNode("bioLabKuang#img");
    // Stage indexes count from 0, so a stage with index 2 must show 3 stars.
    EXPECT_EQ(std::ssize(frame.Find("starGroup#go")->GetComponentsInChildren<Image>()), stage->stageIndex + 1);
    EXPECT_GT(frame.FindDescendant("progress#img")->GetComponent<Image>()->FillAmount(), 0.8f);
}

TEST_F(OverlayTest, StaysOnTheLabAtEveryWindowShapeAndHeight) {
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}, {1600, 900}}) {
        game.Resize(width, height);
        Play("drag 540 1200 0 120 0.2\nwait 2");
        // One point is projected from the world by the camera and the other taken from its canvas.
        // They must meet within one unit on the screen after every resize and drag, in two upright
        // shapes and a wide one.
        const Vector2 anchor{Camera::Main()->WorldToScreenPoint(FindNode("upPoint")->Position())};
        EXPECT_LT(glm::distance(LocalToScreenPoint(*FindNode("topPoint#go")), anchor), 1) << width << "x" << height;
    }
}

TEST_F(OverlayTest, HireButtonsGiveWayToTheStaff) {
    // The two hires are made one at a time, so that the first is seen to remove only its own
    // button while the other can still be tapped.
    Play(R"(give rooms 1
            expect visible "pipeEmployee#btn"
            give employee 1001
            expect hidden "pipeEmployee#btn"
            expect tappable "getEmployeeBtn#btn"
            give employee 2001
            expect hidden "getEmployeeBtn#btn")");
}

// The energy that rises over the first room's workers passes between the lab's badges above them, and beneath the
// multipliers that hang there, on a phone's shape and on a tall screen. The fourth worker's rises above the room's
// name sign, into the gap between the badges.
TEST_F(OverlayTest, TheFirstRoomsOutputRisesClearOfTheLabsBadges) {
    Play("give rooms 1\ngive room 101 100");
    OpenModule(ModuleOpenConst::biolabAndBoxerModule);
    OpenModule(ModuleOpenConst::SuperEmployee);
    constexpr float kRise = 8;  // how high the figure floats from where it starts, in its panel
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}}) {
        game.Resize(width, height);
        game.Step(2);
        // The survey can report a clash only with something that is on the screen. If the
        // multiplier button were absent, the checks below would pass without having tested it.
        ASSERT_TRUE(Sight::Find("replaceBoxerMuBtn#btn"));
        for (int station = 1; station <= 4; ++station) {
            Node& figure =
                *FindNode(fmt::format("EnergyProductionParent/Station{}", station))->FindDescendant("PEnergyTips");
            // The figure is switched on and given a long text by hand, so the check need not wait
            // for a worker to produce one.
            figure.SetActive(true);
            figure.GetComponent<Text>()->SetText("888.8K");
            // Samples the start, the middle and the top of the flight: 0, 4 and 8.
            for (const float rise : {0.f, kRise / 2, kRise}) {
                figure.GetComponent<RectTransform>()->SetAnchoredPosition({0, rise});
                game.Step();
                // Other findings of the survey do not matter here; only those that mention the
                // rising figure fail the test.
                for (const Layout::Finding& finding : Layout::Inspect(Layout::Survey(), {})) {
                    EXPECT_EQ(finding.Describe().find("PEnergyTips"), std::string::npos)
                        << width << "x" << height << ", station " << station << ", " << rise
                        << " up: " << finding.Describe();
                }
            }
            // Hidden again before the next station, so that a finding belongs to the station named
            // in the message.
            figure.SetActive(false);
        }
    }
}

TEST_F(OverlayTest, TheGaugeShowsTheElevatorsLoadAndPickup) {
    Play("give rooms 1");
    OpenModule(ModuleOpenConst::energyDeviceModule);
    Play(R"(until visible "EnergyValue/value#text")");
    // The widget sits on the parent of the canvas, and it is the parent that takes RefreshData
    // below.
    const Node& gauge = *Sight::Find("EnergyValue/Canvas")->Parent();
    const auto elevator = Economy().GetCurPipeItemData();
    const BigInteger tableCapacity = Util::GetPowByString(elevator->totalEnergyAbsorption, true);
    const auto fill = [&gauge] { return gauge.FindDescendant("Progress#img")->GetComponent<Image>()->FillAmount(); };

    gauge.GetComponent<WidgetBehaviour>()->RefreshData({elevator, tableCapacity / 2});
    // The pickup bar gets its share directly from this event, independent of the load, so 0.25
    // must appear unchanged.
    Send(Logic_SingleSaveE, {0.25f});
    EXPECT_EQ(Sight::TextOf(gauge), ViewExtension::ToTextStr(tableCapacity / 2));
    EXPECT_NEAR(fill(), 0.5f, 0.01f);
    EXPECT_EQ(gauge.FindDescendant("saveProgress#img")->GetComponent<Image>()->FillAmount(), 0.25f);

    // A stronger boxer lets the elevator carry more, and the bar measures the load against that.
    Shared<SuperEmployeeFactors>().BoxerMultiple.at(Economy().GetCurMatchId()) = 2.5f;
    // The load equals the table's capacity, but the boxer raises the limit to 2.5 times that, so
    // the bar stands at 1 / 2.5 = 0.4.
    gauge.GetComponent<WidgetBehaviour>()->RefreshData({elevator, tableCapacity});
    EXPECT_NEAR(fill(), 0.4f, 0.01f);
    // Three times the capacity against a limit of 2.5 would be 1.2; the bar has to stop at 1.
    gauge.GetComponent<WidgetBehaviour>()->RefreshData({elevator, tableCapacity * 3});
    EXPECT_EQ(fill(), 1.0f);
}

TEST_F(OverlayTest, TheGaugeKeepsClearOfTheSideButtonsWhereverTheTowerIsScrolled) {
    Play("give rooms 4");
    OpenModule(ModuleOpenConst::energyDeviceModule);
    Play(R"(until visible "EnergyValue/value#text"
            expect visible "luckyWheelBtn#btn"
            expect visible "surperEmployeeBtn#btn")");
    const Node& gauge = *Sight::Find("EnergyValue/Canvas");
    // At the top of the tower the car waits below the buttons, and its gauge hangs under it.
    EXPECT_EQ(gauge.LocalPosition(), Vector3{});

    const auto overlap = [](const Rect& a, const Rect& b) {
        // The comparisons are strict, so rectangles that merely share an edge do not count as
        // overlapping.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // Step by step the car rises past the buttons and out of the view.
    int heldBeneath = 0;
    for (int step = 1; step <= 10; ++step) {
        Play("drag 540 1200 0 -60 0.2\nwait 0.5");
        const std::optional<Rect> shown = VisibleScreenRect(gauge);
        if (!shown) continue;
        // Counts the steps in which the gauge is in view and displaced.
        heldBeneath += gauge.LocalPosition() != Vector3{};
        for (const char* button : {"luckyWheelBtn#btn", "surperEmployeeBtn#btn", "upArrow#btn/Disc"}) {
            const Node* part = Sight::Find(button);
            ASSERT_TRUE(part) << button;
            EXPECT_FALSE(overlap(*shown, *VisibleScreenRect(*part))) << button << ", step " << step;
        }
    }
    // Proves that the gauge was really held back on its way. Without this count, the absence of
    // overlaps could simply mean that it did not come near the buttons.
    EXPECT_GE(heldBeneath, 3);
    // With the car far above the view, its gauge has gone with it.
    EXPECT_FALSE(VisibleScreenRect(gauge));
}

}  // namespace
}  // namespace ringside
