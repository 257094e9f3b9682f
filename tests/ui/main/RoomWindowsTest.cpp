/*
 * Plays a club with one room through its upgrade row and window, the window for recruits, the club
 * summary and the research. The tests set the wallet, drive the screen by taps or scripts, and
 * compare what the labels say with what the managers hold. Buy joins the two sides: it reads a
 * price, taps, and checks the money that left. StaffLog records the events that the staff window
 * sends, so that their order can be checked. ResearchTest builds on the same club until a research
 * can be bought, and its tests start with that research running.
 */
#include "club/RoomManager.h"
#include "club/rooms/Room.h"
#include "club/rooms/RoomData.h"
#include "club/staff/EmployeeDataManager.h"
#include "club/tower/RoomGroup.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "framework/audio/AudioDefine.h"
#include "framework/audio/AudioSetup.h"
#include "framework/time/TimeHelper.h"
#include "framework/util/MoneyText.h"
#include "services/ads/LocalAds.h"
#include "support/FakeAudio.h"
#include "ui/main/MainScreenTest.h"
#include "ui/main/rooms/GroupResearchUI.h"

#include <fmt/core.h>

namespace ringside {
namespace {

using namespace LogicEvent;

// Far above the prices in these tests, so a purchase that fails with it did not fail for want of
// money.
const BigInteger kFortune = BigInteger::Pow(10, 200);

/// A club with one room.
class RoomWindowsTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        Play("give rooms 1\nwait 1");
    }

    // Takes front() of the room list, so the club must have a room, which SetUp sees to.
    static const RoomData& FirstRoom() { return *RoomManager::Instance().CurrGroup()->RoomList().front()->Data(); }
    // Dereferences what it finds, so the node must be on the screen. Shows and TextAt are for
    // nodes that may be missing.
    static Rect RectOf(std::string_view selector) { return RectOf(*Sight::Find(selector)); }
    static Rect RectOf(const Node& node) { return ScreenRect(node).value(); }

    /// Taps the button, and checks that the price shown is the price charged.
    void Buy(std::string_view button, std::string_view price) {
        // Read before the tap, because a purchase changes the label: after the last level it says
        // "Max".
        const std::string shown = TextAt(price);
        const BigInteger before = Economy().GetCurMoney();
        game.Tap(button);
        // The difference passes through a formatter and is compared as text, so the check is as
        // fine as the text that the player sees.
        EXPECT_EQ(ViewExtension::ToTextStr(before - Economy().GetCurMoney()), shown) << button;
    }
};

TEST_F(RoomWindowsTest, TheRowTakesTheExactPriceButTheWindowWantsMore) {
    // The row accepts a balance equal to the price and leaves 0.
    SetMoney(FirstRoom().NextLevelCostGlods);
    game.Tap("btnOnceLv#btn");
    EXPECT_EQ(FirstRoom().RoomLv, 2);
    EXPECT_EQ(Economy().GetCurMoney(), 0);

    SetMoney(FirstRoom().NextLevelCostGlods);
    Play("tap \"BtnOpenRoomLv#btn\"\nwait 0.5");
    // The same kind of balance, exactly the price, is refused here. TryTap is used because the
    // button need not accept the tap, and the unchanged level is the check.
    game.TryTap("BtnLvUp#btn");
    EXPECT_EQ(FirstRoom().RoomLv, 2);
    // The price is still that of level 2, since nothing was bought. One hundredth more is enough,
    // and that one is left in the wallet.
    SetMoney(FirstRoom().NextLevelCostGlods + 1);
    game.Tap("BtnLvUp#btn");
    EXPECT_EQ(FirstRoom().RoomLv, 3);
    EXPECT_EQ(Economy().GetCurMoney(), 1);
}

TEST_F(RoomWindowsTest, ADragThatStartsOnTheRowBuysNothing) {
    // With this much money, the level can only stay at 1 because the drag did not count as a tap.
    SetMoney(kFortune);
    Play("drag \"btnOnceLv#btn\" 0 -40");
    EXPECT_EQ(FirstRoom().RoomLv, 1);
}

TEST_F(RoomWindowsTest, BatchesCostWhatTheyShowAndStopAtTheLastLevel) {
    SetMoney(kFortune);
    Play("tap \"BtnOpenRoomLv#btn\"\nwait 0.5\ntap \"Batch2\"");
    Buy("BtnLvUp#btn", "RoomLvUI/txtNeedGolds#text");
    // Batch2 stands for 50 levels: 1 + 50 = 51.
    EXPECT_EQ(FirstRoom().RoomLv, 51);
    // Taken before the purchase, as the interval belongs to the level that the room has now.
    // Batch3 buys up to the first level after it: with a maxLv of 100 the room would go from 51 to
    // 101.
    const int nextStage = FirstRoom().RoomIntervalData->maxLv + 1;
    game.Tap("Batch3");
    Buy("BtnLvUp#btn", "RoomLvUI/txtNeedGolds#text");
    EXPECT_EQ(FirstRoom().RoomLv, nextStage);

    // From level 795 a batch of 50 would reach 845, but 800 is the last level. The batch is cut to
    // the 5 levels that are left, and Buy checks that the price is cut with it.
    Play("key escape\ngive room 101 795\nwait 1\ntap \"BtnOpenRoomLv#btn\"\nwait 0.5\ntap \"Batch2\"");
    Buy("BtnLvUp#btn", "RoomLvUI/txtNeedGolds#text");
    EXPECT_EQ(FirstRoom().RoomLv, 800);
    EXPECT_EQ(TextAt("RoomLvUI/txtNeedGolds#text"), "Max");
}

TEST_F(RoomWindowsTest, TheRowsScrollPastTheOffers) {
    Send(Logic_ShowSponsorUI, {true});
    // Two upright shapes, 9:16 and the narrower 9:20, and one wide screen, since the room beside
    // the rows differs with the shape.
    for (const char* size : {"540x960", "1080x2400", "1280x720"}) {
        Play(std::string{"size "} + size + "\nwait 0.2");
        for (const char* button : {"btnOnceLv#btn", "BtnOpenRoomLv#btn"}) {
            // The right edge of the button may touch the left edge of the offer but not pass it.
            EXPECT_LE(RectOf(button).max.x, RectOf("moneyhead#btn").min.x) << button << " at " << size;
        }
    }
}

// The bag gives the skill's length in whole minutes, the summary to the second.
TEST_F(RoomWindowsTest, ARecruitCostsWhatIsShownAndTheBagAndTheSummaryGiveItsSkillsLength) {
    SetMoney(kFortune);
    // The 3 is the employee type, which a later test casts to EEmployeeType, and 101 is the
    // workplace whose employee is looked up below.
    Play("send Logic_OpenEmployeeBagUI 3 101 \"Treadmills\"\nwait 0.5");
    Buy("btnRecruit#btn", "EmployeeBagUI/txtNeedGolds#text");
    const auto coach = EmployeeDataManager::Instance().GetEmployeeDatasByOwerId(101);
    ASSERT_TRUE(coach);
    // The division drops the rest: 90 seconds would read "1m" in the bag, while the summary would
    // still show the 30 seconds.
    const int seconds = coach->SkillData()->duration;
    EXPECT_EQ(TextAt("EmployeeBagUI/objCurrEmployee#go/txtSkillName#text"), fmt::format("{}m", seconds / 60));
    Play("key escape\nwait 0.5\nopen \"Prefabs/UI/Room/ClubSummary\"\nwait 0.5");
    EXPECT_EQ(TextAt("RoomEmployeeParent#go/txtSkillName#text"), TimeHelper::ToDDHHMMSS(seconds));
    EXPECT_EQ(TextAt("RoomEmployeeParent#go/txtRoomLv#text"), fmt::format("LV{}", FirstRoom().RoomLv));
}

// Too poor to recruit, a tap on the greyed button is refused aloud and swells the red price, and recruits nobody.
TEST_F(RoomWindowsTest, AGreyedRecruitIsRefusedAndPointsAtThePrice) {
    // Takes the place of the audio output and keeps a list of what was played, so a refusal can be
    // counted by its sound. It has to be provided before the tap that is to be heard.
    const auto output = std::make_shared<FakeAudioOutput>();
    Runtime::Current().Provide<AudioOutput>(output);
    // Counts by path, so other sounds that the window plays do not matter.
    const auto refusals = [&output] {
        return std::ranges::count(output->played,
                                  Shared<GameFramework::AudioSetup>().Find(AudioDefine::UnClickAudio)->ResPath,
                                  &FakeAudioOutput::Played::path);
    };
    const EmployeeDataManager& staff = EmployeeDataManager::Instance();
    SetMoney(0);
    Play("send Logic_OpenEmployeeBagUI 3 101 \"Treadmills\"\nwait 0.5");
    // The reference is used until the end of the test, so the window has to stay open throughout.
    const Node& price = *Sight::Find("EmployeeBagUI/txtNeedGolds#text");

    game.Tap("EmployeeBagUI/btnRecruit#btn");
    // After 0.05 seconds the price is still swollen, and the wait of 0.5 further down sees it back
    // at its own size.
    Play("wait 0.05");
    EXPECT_FALSE(staff.HaveEmployee(101));
    EXPECT_EQ(refusals(), 1);
    EXPECT_GT(price.LocalScale().x, 1.1f);
    Play("wait 0.5");
    EXPECT_FLOAT_EQ(price.LocalScale().x, 1);

    SetMoney(kFortune);
    game.Tap("EmployeeBagUI/btnRecruit#btn");
    Play("wait 0.05");
    EXPECT_TRUE(staff.HaveEmployee(101));
    // Still the one refusal from before: a recruit that succeeds adds no such sound and does not
    // swell the price.
    EXPECT_EQ(refusals(), 1);
    EXPECT_FLOAT_EQ(price.LocalScale().x, 1);
}

// A recruit that spends the last of the money greys the button, but was no refusal.
TEST_F(RoomWindowsTest, ARecruitThatSpendsTheLastOfTheMoneyIsNotRefused) {
    const auto output = std::make_shared<FakeAudioOutput>();
    Runtime::Current().Provide<AudioOutput>(output);
    const std::string refused = Shared<GameFramework::AudioSetup>().Find(AudioDefine::UnClickAudio)->ResPath;
    // Exactly the price of the next recruit, so the tap succeeds and leaves 0.
    SetMoney(EmployeeDataManager::Instance().GetNextEmployeeCost(static_cast<EEmployeeType>(3)));
    Play("send Logic_OpenEmployeeBagUI 3 101 \"Treadmills\"\nwait 0.5");
    game.Tap("EmployeeBagUI/btnRecruit#btn");
    Play("wait 0.05");
    // Without a recruit, the silence checked next would prove nothing.
    ASSERT_TRUE(EmployeeDataManager::Instance().HaveEmployee(101));
    EXPECT_EQ(std::ranges::count(output->played, refused, &FakeAudioOutput::Played::path), 0);
    EXPECT_FLOAT_EQ(Sight::Find("EmployeeBagUI/txtNeedGolds#text")->LocalScale().x, 1);
}

TEST_F(RoomWindowsTest, TheSummarySaysWhereTheRoomsWillShowUntilTheWorldHasOne) {
    Play("open \"Prefabs/UI/Room/ClubSummary\"\nwait 0.5");
    EXPECT_TRUE(Shows("RoomEmployeeParent#go/ClubRoomItem"));
    EXPECT_FALSE(Shows("NoRooms#go/Words"));

    // World 2 starts without rooms. The summary is closed before the change and opened again after
    // it, so it is filled for the new world.
    Play("key escape\nwait 0.5\ngive world 2\nwait 6\nopen \"Prefabs/UI/Room/ClubSummary\"\nwait 0.5");
    ASSERT_EQ(Economy().GetCurMatchId(), 2);
    EXPECT_FALSE(Shows("RoomEmployeeParent#go/ClubRoomItem"));
    EXPECT_EQ(TextAt("NoRooms#go/Words"), "Every room you build shows here with its employee.");

    Play("key escape\nwait 0.5\ngive rooms 1\nwait 1\nopen \"Prefabs/UI/Room/ClubSummary\"\nwait 0.5");
    EXPECT_TRUE(Shows("RoomEmployeeParent#go/ClubRoomItem"));
    EXPECT_FALSE(Shows("NoRooms#go/Words"));
}

/// What the staff window tells the workplaces, in order.
class StaffLog final : public Object, public Listener {
public:
    // Hears only what is sent after it was made, so a test makes it before the taps that it wants
    // to follow.
    StaffLog() {
        // The first number is the workplace and the second the employee's SID: SID 7 put to work
        // in room 101 gives "add 101 7".
        Listen(Logic_AddEmployee,
               [this](const Args& a) { heard.push_back(fmt::format("add {} {}", a.Get<int>(0), a.Get<int>(1))); });
        Listen(Logic_RemoveEmployee,
               [this](const Args& a) { heard.push_back(fmt::format("remove {}", a.Get<int>(0))); });
        Listen(Logic_RefreshRuningTimeCapacityShare, [this] { heard.push_back("share"); });
    }
    // Empties the log as it hands it over, so each check sees only what came since the one before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    std::vector<std::string> heard;
};

TEST_F(RoomWindowsTest, TheBagStaffsAnEmptyRoomAtOnceAndReplacesOrDismissesItsEmployee) {
    using Log = std::vector<std::string>;
    const EmployeeDataManager& staff = EmployeeDataManager::Instance();
    // Valid only while 101 has an employee, because the lookup is dereferenced unchecked.
    const auto sidOf = [&staff] { return staff.GetEmployeeDatasByOwerId(101)->SID; };
    // These are the employees who wait without a workplace, in the order in which the manager
    // gives them.
    const auto listed = [&staff] {
        std::vector<int> sids;
        for (const auto& employee : staff.GetEmployeeDatasByType(EEmployeeType::roomEmployee))
            sids.push_back(employee->SID);
        return sids;
    };
    SetMoney(kFortune);
    const auto log = Make<StaffLog>();
    Play("send Logic_OpenEmployeeBagUI 3 101 \"Treadmills\"\nwait 0.5");

    game.Tap("EmployeeBagUI/btnRecruit#btn");
    ASSERT_TRUE(staff.HaveEmployee(101));
    const int first = sidOf();
    // The first recruit goes straight to work, because the room is empty.
    EXPECT_EQ(log->Take(), (Log{fmt::format("add 101 {}", first), "share"}));
    EXPECT_TRUE(Shows("objCurrEmployee#go/btnFire#btn"));

    // The room is taken now, so the second recruit is put on the list and no workplace hears of an
    // employee.
    game.Tap("EmployeeBagUI/btnRecruit#btn");
    EXPECT_EQ(log->Take(), Log{"share"});
    ASSERT_EQ(listed().size(), 1u);
    const int second = listed().front();

    game.Tap("EmployeeBagUI/btnHire#btn");
    // The old employee is removed before the new one is added. The other way round, a listener
    // that clears workplace 101 on removal would clear the new employee.
    EXPECT_EQ(log->Take(), (Log{"remove 101", fmt::format("add 101 {}", second), "share"}));
    EXPECT_EQ(sidOf(), second);
    EXPECT_EQ(listed(), std::vector<int>{first});

    game.Tap("EmployeeBagUI/btnFire#btn");
    EXPECT_EQ(log->Take(), (Log{"remove 101", "share"}));
    EXPECT_FALSE(staff.HaveEmployee(101));
    EXPECT_FALSE(Shows("objCurrEmployee#go/btnFire#btn"));
    // Both wait now, the higher SID first. With max and min the test need not know which recruit
    // got the higher one.
    EXPECT_EQ(listed(), (std::vector<int>{std::max(first, second), std::min(first, second)}));
    EXPECT_EQ(Sight::FindAll("EmployeeBagUI/btnHire#btn").size(), 2u);
}

TEST_F(RoomWindowsTest, EachCoachsRankFollowsTheNameAndKeepsOffTheButton) {
    SetMoney(kFortune);
    // Three recruits make three cards: one at work, with a button to fire, and two on the list,
    // with a button to hire.
    Play(R"(send Logic_OpenEmployeeBagUI 3 101 "Treadmills"
            wait 0.5
            tap "EmployeeBagUI/btnRecruit#btn"
            tap "EmployeeBagUI/btnRecruit#btn"
            tap "EmployeeBagUI/btnRecruit#btn")");
    const auto names = Sight::FindAll("EmployeeBagUI/txtName#text");
    ASSERT_EQ(names.size(), 3u);
    for (const Node* name : names) {
        const Rect box = RectOf(*name);
        // Screen pixels for one layout unit: a box 300 pixels wide on the screen and 200 wide in
        // the layout gives 1.5.
        const float scale = box.Size().x / name->GetComponent<RectTransform>()->Size().x;
        // The text may be shorter than its box, so its right end is worked out: a box at 100, a
        // text 80 wide and a scale of 1.5 give 100 + 120 = 220.
        const float end = box.min.x + name->GetComponent<Text>()->PreferredSize().x * scale;
        const Rect rank = RectOf(*name->FindDescendant("txtQuality#text"));
        const Node& card = *name->Parent()->Parent();
        // The fire button is looked up first and dereferenced, so a card needs that node even
        // where it is inactive.
        const Node& button =
            *(card.Find("btnFire#btn")->ActiveSelf() ? card.Find("btnFire#btn") : card.Find("btnHire#btn"));
        EXPECT_GE(rank.min.x, end) << Sight::TextOf(*name);
        // The rank must start less than 20 layout units after the name, so it is not simply set at
        // the far end of the box.
        EXPECT_LT(rank.min.x - end, 20 * scale) << Sight::TextOf(*name);
        EXPECT_LE(rank.max.x, RectOf(button).min.x) << Sight::TextOf(*name);
    }
}

/// The camera rests on the first research.
class ResearchTest : public RoomWindowsTest {
protected:
    void SetUp() override {
        RoomWindowsTest::SetUp();
        SetMoney(kFortune);
        // Builds rooms until the research appears, ten at the most, so that a research that never
        // comes fails the test instead of hanging it.
        for (int room = 0; room < 10 && !Shows("state_1#go"); ++room) {
            Send(Logic_BuildRoom);
            game.Wait(0.2);
        }
        // The button must be in view before it is tapped. The waits let the scrolling come to
        // rest.
        Play("drag 400 1400 0 -1000\nwait 2\ndrag 400 1400 0 -1000\nwait 2");
        // The button's own text is the price, so it is both the node tapped and the node read.
        Buy("btnResearch#btn", "btnResearch#btn");
        game.Wait(2);
    }
};

TEST_F(ResearchTest, TheExactDiamondsFinishIt) {
    // stoi reads the leading digits, so the label has to begin with the number.
    const int price = std::stoi(TextAt("BtnUseDiamond#btn"));
    Economy().SetStone(price);
    game.Tap("BtnUseDiamond#btn");
    EXPECT_EQ(Economy().GetStone(), 0);
    Play("wait 0.5\ntap \"btnRemove#btn\"\nuntil visible \"BuildRoom#btn\"");
}

TEST_F(ResearchTest, WithoutDiamondsTheShopOpens) {
    Economy().SetStone(0);
    // The research stays in state_2#go, so the tap that could not be paid did not finish it.
    Play("tap \"BtnUseDiamond#btn\"\nuntil visible \"SuperCashPanel\"\nexpect visible \"state_2#go\"");
}

TEST_F(ResearchTest, AnAdvertisementSkipsTheWait) {
    game.Tap("BtnLookads#btn");
    // The countdown, and four seconds for the advertisement to close and the research to finish.
    game.Wait(LocalAds::kCountDownSeconds + 4);
    EXPECT_TRUE(Shows("btnRemove#btn"));
}

TEST(ResearchDiamondPrice, FallsToAQuarterAndRoundsHalvesToEven) {
    EXPECT_EQ(ResearchDiamondPrice(10, 0.25f), 8);
    EXPECT_EQ(ResearchDiamondPrice(10, 0.35f), 6);
    EXPECT_EQ(ResearchDiamondPrice(10, 1.5f), 2);
}

}  // namespace
}  // namespace ringside
