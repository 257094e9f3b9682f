/*
 * Tests the scrolling widgets: a grid that reuses its cells, a spring that moves a node, a table
 * with folding sections, and pages that snap into place. Each test builds its nodes from markup,
 * drags or calls the widget, and waits for the motion to settle before comparing positions. The
 * grid tests share MakeGrid(), whose fill callback collects cell names in a set.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/ComponentTypes.h"
#include "support/CanvasTest.h"
#include "ui/framework/legacy/MyUITable.h"
#include "ui/framework/legacy/UIBetterGrid.h"

#include <set>

namespace ringside {
namespace {

class ScrollWidgets : public CanvasTest {
protected:
    ScrollWidgets() { RegisterComponents<CenterOnChild, MyUITable, MyUITableItem>(); }

    void DragBy(Vector2 offset) {
        const Vector2 from{540, 900};
        Press(from);
        // The finger covers the distance in the first 20 moves and rests at the end for the other
        // 20, so it is not in motion when it is lifted.
        for (int i = 1; i <= 40; ++i) MoveTo(from + offset * std::min(i / 20.0f, 1.0f));
        Release(from + offset);
    }

    // Makes cells of 100 by 100, two to a line, in a view 250 high. With few steps it returns
    // while the grid is still being built.
    UIBetterGrid& MakeGrid(int items, int steps = 8) {
        Show(R"(<node name="view" pivot="top" size="200 250"><Graphic/><ScrollRect content="content"/>
                    <node name="content" anchor="top" pivot="top"/></node>
                <node name="sample" anchor="top" pivot="top" position="5000 0"/>)");
        const auto note = [this](const std::vector<Handle<Node>>& nodes) {
            for (const auto& node : nodes) filled.insert(node->Name());
        };
        auto& grid = ScrollCacheMgr::CacheGrid(Named("content"), Named("sample"), Named("sample"), 100, 100, 2, 4,
                                               items, Unowned(note));
        Step(steps);
        return grid;
    }

    std::set<std::string> filled;
};

TEST_F(ScrollWidgets, AGridRecyclesItsLinesAndStopsAtTheEnds) {
    const UIBetterGrid& grid = MakeGrid(19);
    DragBy({0, 900});
    Wait(1);
    // 19 items need 10 lines, so the content is 1000 high and can scroll by 750. The drag of 900
    // goes beyond that and must spring back.
    EXPECT_NEAR(Get<RectTransform>("content").AnchoredPosition().y, 10 * 100 - 250, 0.1);
    // Stays at 2 × 4, the numbers given to CacheGrid(), however many items there are.
    EXPECT_EQ(grid.GetListItem().size(), 8u);
    // One more than the items: the last line has two cells, and the spare one, 0019, is filled but
    // hidden.
    EXPECT_EQ(filled.size(), 20u);
    EXPECT_TRUE(Named("content").Find("0009/0018")->ActiveSelf());
    EXPECT_FALSE(Named("content").Find("0009/0019")->ActiveSelf());

    DragBy({0, -880});
    Wait(1);
    EXPECT_NEAR(Get<RectTransform>("content").AnchoredPosition().y, 0, 0.1);
    EXPECT_TRUE(Named("content").Find("0000/0001"));
}

TEST_F(ScrollWidgets, AResetKeepsTheLastLine) {
    MakeGrid(3).ResetPosition();
    EXPECT_TRUE(Named("content").Find("0001")->ActiveSelf());
    EXPECT_FALSE(Named("content").Find("0002")->ActiveSelf());
}

TEST_F(ScrollWidgets, AGridMayBeDestroyedWhileItIsBuilt) {
    MakeGrid(19, 1);
    // Makes sure that the building has begun, so that the destruction really falls in the middle
    // of it.
    ASSERT_GT(Named("content").ChildCount(), 0);
    Destroy(Named("view"));
    Step(8);
    EXPECT_TRUE(filled.empty());
}

TEST_F(ScrollWidgets, ASpringTakesItsTimeEveryTime) {
    Show(R"(<node name="box" size="10 10"/>)");
    int finished = 0;
    for (const float x : {100.0f, 300.0f}) {
        // The second run starts on the same node after the first has ended. Time left over from
        // the first would make it arrive too early.
        MySpringPanel::Begin(Named("box"), {x, 0, 0}, 0.5f, Unowned([&] { ++finished; }));
        Step(3);
        // Still more than 10 short of the target after three frames, so the node has not jumped.
        EXPECT_LT(Get<RectTransform>("box").AnchoredPosition().x, x - 10);
        Wait(0.5);
        EXPECT_EQ(Get<RectTransform>("box").AnchoredPosition().x, x);
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(ScrollWidgets, UnfoldingASectionPushesThoseBelowIt) {
    Show(R"(<node name="table" pivot="top"><MyUITable/>
                <repeat count="2"><node name="section${i}" anchor="top" pivot="top">
                    <MyUITableItem MatTansform="mat" isUnfold="false"/>
                    <node name="mat" size="0"><node size="100 200"/></node></node></repeat></node>)");
    auto& table = Get<MyUITable>("table");
    table.CreateTableItem({{1, Named("section0")}, {2, Named("section1")}}, {});
    // The table stays invisible until its sections have been laid out.
    EXPECT_EQ(Get<CanvasGroup>("table").Alpha(), 0);
    Wait(0.4);
    EXPECT_EQ(Get<CanvasGroup>("table").Alpha(), 1);

    table.SetUnfoldState(1);
    // Setting the same section twice must leave it unfolded, so the call is not a toggle.
    table.SetUnfoldState(1);
    Wait(0.4);
    // The first section takes 100 for its head and 200 for the unfolded part. The second head adds
    // 100, which gives the table its 400.
    EXPECT_EQ(Get<RectTransform>("section1").AnchoredPosition().y, -300);
    EXPECT_EQ(Get<RectTransform>("table").Size().y, 400);
}

TEST_F(ScrollWidgets, PagesGlideToTheNearest) {
    Show(R"(<node name="view" size="750 1334"><Graphic/><CenterOnChild OffSetX="200"/>
                <ScrollRect content="pages" horizontal="true" vertical="false" inertia="false"/>
                <node name="pages" anchor="left" pivot="left"><GridLayoutGroup constraint="rows" constraintCount="1"/>
                    <node name="first" size="1"/><node name="second" size="1"/></node></node>)");
    std::string centred;
    Get<CenterOnChild>("view").OnCenter.Add(Unowned([&](Handle<Node> page) { centred = page->Name(); }));
    // 260 is more than OffSetX but less than half the view, and the second page still wins.
    DragBy({-260, 0});
    Wait(2);
    EXPECT_EQ(centred, "second");
    // One page is as wide as the view, 750, although the markup gives the pages a size of 1.
    EXPECT_NEAR(Get<RectTransform>("pages").AnchoredPosition().x, -750, 0.1);
}

}  // namespace
}  // namespace ringside
