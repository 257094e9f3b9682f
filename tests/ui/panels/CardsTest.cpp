/*
 * Draws cards for the super employees and checks what the cards, the roster and the heads on the
 * main screen then show, and which diamonds are spent or paid back. OpenRoster brings the game to
 * the roster with a given number of rooms and diamonds, and FinishDraw closes the cards and waits
 * until they are gone. A draw costs 50 diamonds. Points beyond an employee's last level are paid
 * in diamonds, and several tests cut the count on a card short to see that this surplus is neither
 * lost nor paid twice.
 */
#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Text.h"
#include "engine/input/Screen.h"
#include "ui/framework/UITools.h"
#include "ui/main/MainScreenTest.h"

#include <fmt/core.h>

namespace ringside {
namespace {

class CardsTest : public MainScreenTest {
protected:
    // More rooms let a draw spread over more employees. The diamonds are set, not added, after the
    // module is opened, so the tests know the exact balance.
    void OpenRoster(int rooms, int diamonds) {
        Play(fmt::format("give rooms {}", rooms));
        OpenModule(ModuleOpenConst::SuperEmployee);
        Economy().SetStone(diamonds);
        game.Wait(1);
        game.Tap("surperEmployeeBtn#btn");
        game.Wait(0.5);
    }

    // A failed ASSERT leaves only this helper: the failure is reported, but the calling test goes
    // on. The button is tried again until it takes the tap, for 3 seconds at most, and the cards
    // then have 9 seconds to go.
    void FinishDraw() {
        ASSERT_TRUE(game.Until([this] { return game.TryTap("closeListBtn#btn"); }, 3));
        ASSERT_TRUE(game.Until([] { return !Shows("DrawCard"); }, 9));
    }

    /// With one room, all eight cards of a draw go to this employee.
    static SuperEmployeeData& First() { return *SuperEmployeeManager::Instance().GetSuperEmployeeById(1); }
    // SetExp adds to the points that are there, and 1000 carries this employee to the last level.
    static void MaxOutFirst() { First().SetExp(1000); }
    // With First() at the last level, the eight points of a draw are all surplus, at one diamond
    // each.
    static constexpr int kSurplus = SuperEmployeeManager::kCardsPerDraw;
};

TEST_F(CardsTest, TooFewDiamondsLeadToTheWheel) {
    // One diamond short of a draw.
    OpenRoster(1, 49);
    game.Tap("getSuperEmployee#btn");
    game.Wait(0.5);
    EXPECT_FALSE(Shows("DrawCard"));
    game.Tap("LuckyWheelButton#btn");
    game.Wait(0.5);
    EXPECT_TRUE(Shows("LuckyWheel"));
    // The way on is the wheel and not the shop, and the 49 diamonds are untouched.
    EXPECT_FALSE(Shows("SuperCashPanel"));
    EXPECT_EQ(Economy().GetStone(), 49);
}

TEST_F(CardsTest, CardsAndRosterEndOnWhatWasDrawnInANewAndAReusedWindow) {
    OpenRoster(5, 100);
    // The first pass makes the window for the cards, and the second gets the one that was closed
    // before.
    for (const int diamondsLeft : {50, 0}) {
        // The point is kept so that the second tap lands on the same spot even if the button is
        // covered by then. The two taps must pay for one draw: 100 goes to 50, not to 0.
        const Vector2 recruit = Sight::TapPoint(*Sight::Find("getSuperEmployee#btn")).value();
        game.TapAt(recruit);
        game.TapAt(recruit);
        game.Wait(5);
        EXPECT_EQ(Economy().GetStone(), diamondsLeft);

        int points = 0;
        for (const Node* card : Sight::FindAll("DrawCardItem")) {
            const auto text = [card](const char* node) { return Sight::TextOf(*Sight::Find(node, *card)); };
            // What this card added. Over the cards it must come to the size of the draw: 5 and 3
            // make 8.
            points += std::stoi(text("lastExp#text"));
            // A card shows a name and no id, so its record is found by the name.
            for (const auto& [id, employee] : SuperEmployeeManager::dicSuperEmployeeData()) {
                if (employee->Name() != text("Name")) continue;
                EXPECT_EQ(text("level#text"), fmt::format("Level {}", employee->level));
                EXPECT_EQ(text("progressValue#text"), fmt::format("{}/{}", employee->Exp, employee->MaxExp));
            }
        }
        EXPECT_EQ(points, SuperEmployeeManager::kCardsPerDraw);
        FinishDraw();

        // Those who are owned come first, and the list has room for four.
        for (int row = 0; row < 4; ++row) {
            // A position in the dictionary, not an id, because row and record are compared in
            // order.
            const auto& employee = SuperEmployeeManager::dicSuperEmployeeData().nth(row)->second;
            EXPECT_EQ(TextAt(fmt::format("SuperEmployViewItem/progressDi[{}]", row)),
                      fmt::format("{}/{} Lv {}", employee->Exp, employee->MaxExp, employee->level));
        }
    }
}

// A short draw fills its rows from the left, as a full one does: the first card is always at the top left.
TEST_F(CardsTest, CardsAreDealtThreeARowFromTheTopLeft) {
    // One room gives a short draw, and eight rooms give one that needs a second row.
    for (const int rooms : {1, 8}) {
        SCOPED_TRACE(rooms);
        OpenRoster(rooms, 50);
        game.Tap("getSuperEmployee#btn");
        game.Wait(3);
        const std::vector<Node*> cards = Sight::FindAll("DrawCardItem");
        ASSERT_FALSE(cards.empty());
        // The cards are dealt under the window's ground.
        const Node* ground = cards.front();
        while (ground && ground->Name() != "bg#go") ground = ground->Parent();
        // The search upward ends at null if no ancestor has that name.
        ASSERT_TRUE(ground);
        // With three cards to a row, the fourth is the first to need a second row.
        if (rooms > 1) {
            EXPECT_GE(cards.size(), 4u);
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Measured in the ground's own space, so the numbers below do not depend on the screen
            // size.
            const Vector3 place = ground->InverseTransformPoint(cards[i]->Position());
            // Columns lie at -350, 0 and 350, and rows go down from 742 in steps of 430: card 4 is
            // at 0 and 312. The cast comes before the subtraction, because an unsigned 0 - 1 would
            // wrap to a huge number.
            EXPECT_NEAR(place.x, (static_cast<int>(i % 3) - 1) * 350, 0.5) << i;
            EXPECT_NEAR(place.y, 742 - static_cast<int>(i / 3) * 430, 0.5) << i;
        }
        FinishDraw();
        // The roster is closed so that OpenRoster can open it again in the next pass.
        game.Tap("SuperEmployeePanel/closeBtn#btn");
        game.Wait(0.5);
    }
}

// The longest skills, two to an employee with the next level beside each, still read at the kit's least size: they
// take more lines, and the row grows for them, clear of its name above and of its bar below.
TEST_F(CardsTest, SkillLinesKeepTheirSizeInsideTheirRows) {
    constexpr float kLeastSize = 30;
    OpenRoster(20, 0);
    int i = 0;
    for (const auto& [id, employee] : SuperEmployeeManager::dicSuperEmployeeData()) {
        // Every third employee gets no points and the others 12, so rows in different states are
        // measured together.
        employee->SetExp(i++ % 3 == 0 ? 0 : 12);
        employee->SetSkillLv();
    }
    // The records were changed behind the window's back, and this event makes it fill its rows
    // again.
    Send(LogicEvent::Logic_AddSuperEmployee);
    game.Wait(0.5);

    const Node* list = Sight::Find("SuperEmployViewItem")->Parent();
    int rows = 0;
    std::vector<float> heights;
    for (const auto& row : list->Children()) {
        // Inactive rows are left out, so the count at the end is one visible row for each
        // employee.
        if (!row->ActiveInHierarchy()) continue;
        ++rows;
        SCOPED_TRACE(Sight::TextOf(*row));
        const Rect card = ScreenRect(*row->Find("bg")).value();
        const Rect name = ScreenRect(*row->Find("bg/TextArea#go/Name#text")).value();
        const Node& bar = *row->Find("bg/Progress#go/progressDi");
        heights.push_back(card.Size().y);
        for (const char* path : {"skill1Des#text", "skill2Des#text"}) {
            const Node& line = *row->Find(fmt::format("bg/TextArea#go/VerText/{}", path));
            if (!line.ActiveSelf()) continue;
            EXPECT_GE(line.GetComponent<Text>()->Block().fontSize, kLeastSize) << path;
            const Rect place = ScreenRect(line).value();
            // Screen y grows upward, so the top of the line must stay under the bottom of the
            // name, with one pixel to spare.
            EXPECT_LE(place.max.y, name.min.y + 1) << path;
            EXPECT_GE(place.min.y, card.min.y) << path;
            EXPECT_LE(place.max.x, card.max.x) << path;
            // A row without a visible bar has only the card's edge as its lower limit, checked
            // above.
            if (bar.ActiveInHierarchy()) {
                EXPECT_GE(place.min.y, ScreenRect(bar).value().max.y) << path;
            }
        }
    }
    EXPECT_EQ(rows, std::ssize(SuperEmployeeManager::dicSuperEmployeeData()));
    // At least one row has grown by more than a pixel, so the longer texts did need more lines.
    EXPECT_GT(std::ranges::max(heights), std::ranges::min(heights) + 1);
}

TEST_F(CardsTest, AReusedRowKeepsNothingOfAnOwnedEmployee) {
    OpenRoster(1, 0);
    Node& row = *Sight::Find("SuperEmployViewItem[0]");
    ASSERT_TRUE(Sight::Find("Progress#go", row));
    EXPECT_EQ(TextAt("SuperEmployViewItem[0]/skill1Des#text"),
              First().CurrSkillDes.at(0) + " " + First().NextLvSkillDes.at(0));
    // Hands the first row the second employee's record, as reuse would. It must then read exactly
    // like the row that showed that employee from the start.
    row.GetComponent<WidgetBehaviour>()->RefreshData({SuperEmployeeManager::Instance().GetSuperEmployeeById(2)});
    EXPECT_EQ(Sight::TextOf(row), TextAt("SuperEmployViewItem[1]"));
    EXPECT_TRUE(Sight::Find("Locked#img", row));
    EXPECT_FALSE(Sight::Find("Progress#go", row));
}

TEST_F(CardsTest, SurplusPointsArePaidOnceHoweverTheCountEnds) {
    OpenRoster(1, 50);
    MaxOutFirst();
    // One point is worth one diamond, so points and diamonds can be compared directly below.
    ASSERT_EQ(First().ToStone(), 1);
    game.Tap("getSuperEmployee#btn");
    // The window is closed first, and the surplus is still complete 3 seconds later.
    FinishDraw();
    game.Wait(3);
    EXPECT_EQ(Economy().GetStone(), kSurplus);

    // The card is given a new record, and then destroyed, each time before its first step.
    Economy().SetStone(50);
    game.Tap("getSuperEmployee#btn");
    // Far enough for the cards to exist and the 50 diamonds to be gone, but before the surplus is
    // paid.
    game.Step(2);
    Node& card = *Sight::Find("DrawCardItem");
    EXPECT_EQ(Economy().GetStone(), 0);
    // The card still owes the 8 of its first record, and it pays them at once when the new record,
    // with 3 surplus points, takes their place.
    card.GetComponent<WidgetBehaviour>()->RefreshData({std::make_shared<SuperELvStateData>(First().SetExp(3))});
    EXPECT_EQ(Economy().GetStone(), kSurplus);
    // Destroying the card must settle the 3 points it still owes: 8 + 3 = 11, and the wait shows
    // that nothing is paid again.
    Destroy(card);
    game.Wait(3);
    EXPECT_EQ(Economy().GetStone(), kSurplus + 3);
}

TEST_F(CardsTest, ACardThatFillsTheLastLevelPaysTheRestAfterItsWindowHasClosed) {
    // The loop adds single points until the last level lacks 6 or fewer. The 8 points of the draw
    // fill those 6, and 8 - 6 = 2 are paid in diamonds.
    constexpr int kRoomLeft = 6;
    OpenRoster(1, 50);
    while (First().level < First().MaxLv() || First().Exp < First().MaxExp - kRoomLeft) First().SetExp(1);
    game.Tap("getSuperEmployee#btn");
    FinishDraw();
    EXPECT_EQ(Economy().GetStone(), 0);
    game.Wait(3);
    EXPECT_EQ(Economy().GetStone(), kSurplus - kRoomLeft);
}

TEST_F(CardsTest, QuittingDuringTheCountKeepsTheSurplus) {
    OpenRoster(1, 50);
    MaxOutFirst();
    game.Tap("getSuperEmployee#btn");
    // Three steps in, the cards are out and the game ends long before the 3 seconds that other
    // tests allow for the count.
    game.Step(3);
    game.Quit();
    game.StartPlay();
    EXPECT_EQ(Economy().GetStone(), kSurplus);
}

TEST_F(CardsTest, AHeadOpensItsEmployee) {
    OpenRoster(1, 0);
    game.Tap("SuperEmployeePanel/closeBtn#btn");
    game.Wait(0.5);
    // TryTap, because the arrow need not be there to tap.
    game.TryTap("upArrow#btn");
    game.Wait(0.5);
    game.Tap("Head#btn");
    game.Wait(0.5);
    EXPECT_EQ(TextAt("HiText"), First().Name() + " here!");
    game.Tap("SkipLuckyWheel#btn");
    game.Wait(0.5);
    EXPECT_TRUE(Shows("LuckyWheel"));
    EXPECT_FALSE(Shows("SuperEmployMainPanel"));
}

TEST_F(CardsTest, AFullRowOfHeadsKeepsToOneColumnClearOfTheTowersButtons) {
    // Enough for thirty draws, as it is chance which employees a draw brings.
    OpenRoster(14, 50 * 30);
    // An employee counts as owned from level 1 on.
    const auto owned = [] {
        return std::ranges::count_if(SuperEmployeeManager::dicSuperEmployeeData(),
                                     [](const auto& entry) { return entry.second->level > 0; });
    };
    while (owned() < 10) {
        game.Tap("getSuperEmployee#btn");
        FinishDraw();
    }
    game.Tap("SuperEmployeePanel/closeBtn#btn");
    game.TryTap("upArrow#btn");
    game.Wait(1);

    const std::vector<Node*> heads = Sight::FindAll("SuperEmployeeItem");
    // Ten are owned, but some may lie outside the visible part of the row.
    ASSERT_GE(heads.size(), 8u);
    const Rect elevator = ScreenRect(*Sight::Find("effientBg#btn")).value();
    for (const Node* head : heads) {
        const Rect place = VisibleScreenRect(*head).value();
        // Compared exactly, with no tolerance: the heads share one column.
        EXPECT_EQ(place.min.x, VisibleScreenRect(*heads.front())->min.x);
        EXPECT_LE(place.max.x, elevator.min.x);
    }
    // The rest are further down the row.
    const Vector2 from = Sight::TapPoint(*heads.back()).value();
    // The scale turns 900 layout units into pixels, so the row moves equally far at any screen
    // size.
    game.Drag(from, from + Vector2{0, 900} * Screen::Scale(), 0.5);
    game.Wait(1);
    game.Tap("downArrow#btn");
    game.Wait(0.5);
    EXPECT_FALSE(Sight::Find("SuperEmployeeItem"));
}

}  // namespace
}  // namespace ringside
