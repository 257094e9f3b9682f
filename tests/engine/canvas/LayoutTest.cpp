/*
 * Checks where text breaks into lines and where rows, lists and grids put their children. One test
 * calls FitText directly; the others build nodes from markup with Show, may change them and call
 * Step, then compare Place with exact rectangles. Those are offsets from the middle of the screen
 * with y growing upward, so each can be worked out by hand from sizes, padding and spacing.
 */
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "support/CanvasTest.h"

namespace ringside {
namespace {

class LayoutTest : public CanvasTest {
protected:
    /// Measured from the middle of the screen.
    static Rect Place(std::string_view name) {
        const Rect rect = ScreenRect(Named(name)).value();
        return {rect.min - kMiddle, rect.max - kMiddle};
    }
};

// Without a rasteriser a Latin letter is half its font size wide, and a Chinese one a whole.
TEST_F(LayoutTest, TextBreaksAndShrinksToFit) {
    // The rules hold the largest size, the smallest size and whether to wrap. At size 20 a Latin
    // letter takes 10, so a box 100 wide holds "alpha beta", and the space at the break is not
    // counted. The Chinese full stop may not begin a line, so 手 moves down with it: 2, 3, 1. A
    // coloured phrase moves down whole, but splits when it is itself wider than the box. A
    // malformed tag counts as plain letters.
    const struct {
        const char* text;
        TextRules rules;
        Vector2 box;
        std::vector<int> lineLengths;
        float leastSize, mostSize;
    } cases[] = {
        {"", {20, 20}, {100, 100}, {0}, 20, 20},
        {"one\n\ntwo", {20, 20}, {}, {3, 0, 3}, 20, 20},
        {"alpha beta gamma", {20, 20, true}, {100, 0}, {10, 5}, 20, 20},
        {"abcdefghijkl", {20, 20, true}, {50, 0}, {5, 5, 2}, 20, 20},
        {"拳击手。你好", {20, 20, true}, {60, 0}, {2, 3, 1}, 20, 20},
        {"a<color=#FE4B4B>bc</color>d", {20, 20}, {}, {4}, 20, 20},
        {"go <color=#B594FF>next lv 9</color>", {20, 20, true}, {100, 0}, {2, 9}, 20, 20},
        {"a <color=#B594FF>bc</color> def ghij", {20, 20, true}, {100, 0}, {8, 4}, 20, 20},
        {"<color=#B594FF>go next lv 9</color>", {20, 20, true}, {100, 0}, {10, 1}, 20, 20},
        {"1<2 <color=no>", {20, 20}, {}, {14}, 20, 20},
        {"abcdefghij", {40, 10}, {100, 5}, {10}, 19, 20},
        {"abcdefghij", {40, 30}, {100, 5}, {10}, 30, 30},
        {"alpha beta", {40, 10, true}, {100, 30}, {10}, 19, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextBlock block = FitText(ReadLetters(c.text), c.rules, c.box);
        std::vector<int> lengths;
        for (const TextLine& line : block.lines) lengths.push_back(line.count);
        EXPECT_EQ(lengths, c.lineLengths);
        EXPECT_GE(block.fontSize, c.leastSize);
        EXPECT_LE(block.fontSize, c.mostSize);
    }
}

TEST_F(LayoutTest, ARowCentresIconAndAmountAndSqueezesALongOne) {
    Show(R"(<node size="300 100"><HorizontalLayoutGroup spacing="10"/>
              <node name="icon" size="50"/><node name="amount" size="0 40"><Text text="1234" fontSize="40"/></node></node>)");
    // Four digits at size 40 take 80, so icon, gap and amount make 140 and start at -70.
    EXPECT_EQ(Place("icon"), (Rect{{-70, -25}, {-20, 25}}));
    EXPECT_EQ(Place("amount"), (Rect{{-10, -20}, {70, 20}}));

    // At size 40 these would take 480; the icon and gap leave 240 of the 300, which size 20 just
    // fills.
    Get<Text>("amount").SetText(std::string(24, '9'));
    Step();
    EXPECT_EQ(Place("amount"), (Rect{{-90, -20}, {150, 20}}));
    EXPECT_LE(Get<Text>("amount").Block().fontSize, 20);
}

TEST_F(LayoutTest, NestedFittersSettleWithinTheStepOfAChange) {
    Show(R"(<node name="list" pivot="top" size="220 0"><ContentSizeFitter vertical="true"/>
              <VerticalLayoutGroup padding="10" spacing="5" controlWidth="true"/>
              <node name="note" size="0"><Text wrap="true" fontSize="20" text="short"/><ContentSizeFitter vertical="true"/></node>
              <node name="ignored" size="900"><LayoutElement ignoreLayout="true"/></node>
              <node name="row" size="10 100"/></node>)");
    EXPECT_EQ(Place("row"), (Rect{{-100, -135}, {100, -35}}));

    Get<Text>("note").SetText("long enough to need two lines");
    Step();
    // The note grows from 20 to 43, and 10 + 43 + 5 + 100 + 10 makes 168.
    EXPECT_EQ(Place("list").min.y, -168);

    // A hidden child gives up its spacing as well as its height, leaving 10 + 100 + 10.
    Named("note").SetActive(false);
    Step();
    EXPECT_EQ(Place("list").min.y, -120);

    // A tween may move a child for as long as nothing else changes.
    Named("row").SetLocalPosition({77, 0, 0});
    Step();
    EXPECT_EQ(Named("row").LocalPosition().x, 77);
}

TEST_F(LayoutTest, AGridFillsAsManyColumnsAsFit) {
    Show(R"(<node name="grid" pivot="top-left" size="330 0"><ContentSizeFitter vertical="true"/>
              <GridLayoutGroup cellSize="100 50" spacing="10" childAlignment="top-left"/>
              <repeat count="4"><node size="1"/></repeat><node name="fifth" size="1"/></node>)");
    // Three columns need 320 of the 330 and a fourth would need 430, so the fifth cell is the
    // second of the second row.
    EXPECT_EQ(Place("fifth"), (Rect{{110, -110}, {210, -60}}));

    Get<GridLayoutGroup>("grid").SetStartAxis(GridAxis::Vertical);
    // Filling downwards, four cells make the first column and the fifth starts the next; the
    // height becomes 4 * 50 + 3 * 10.
    Get<GridLayoutGroup>("grid").SetConstraint(GridConstraint::Rows, 4);
    Step();
    EXPECT_EQ(Place("fifth"), (Rect{{110, -50}, {210, 0}}));
    EXPECT_EQ(Place("grid").min.y, -230);
}

}  // namespace

}  // namespace ringside
