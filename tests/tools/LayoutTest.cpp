#include "engine/canvas/Canvas.h"
#include "engine/scene/Node.h"
#include "layout/Layout.h"
#include "platform/SystemRasterizer.h"
#include "support/CanvasTest.h"

namespace ringside::Layout {
namespace {

class LayoutCheck : public CanvasTest {
protected:
    LayoutCheck() { runtime->Provide(MakeSystemRasterizer()); }

    /// What the check finds in these nodes, with the node named `target` as what the player is meant to tap.
    std::vector<Kind> Findings(const std::string& nodes, std::string_view target = {}, Moment moment = {}) {
        Show(nodes);
        std::vector<Node*> targets;
        if (!target.empty()) targets.push_back(&Named(target));
        std::vector<Kind> kinds;
        for (const Finding& finding : Inspect(Survey(), targets, moment)) kinds.push_back(finding.kind);
        std::vector<Node*> canvases;
        for (const auto& child : SceneRoot().Children()) {
            if (child->GetComponent<Canvas>()) canvases.push_back(child.Get());
        }
        for (Node* canvas : canvases) DestroyImmediate(canvas);
        return kinds;
    }
};

// The screen is 1080 by 1920, and a node's position is from its middle.

TEST_F(LayoutCheck, LabelsCollideByTheirInkAndNotByTheirBoxes) {
    // Capitals of 80 are 56 high, so lines 40 apart share 16 of them.
    EXPECT_EQ(Findings(R"(<node name="a" size="600 100"><Text text="HEAVY BAGS" fontSize="80"/></node>
                          <node name="b" size="600 100" position="0 40"><Text text="LEVEL 12" fontSize="80"/></node>)"),
              std::vector{Kind::TextOverText});
    // Boxes that overlap by 50, with small lines in their middles.
    EXPECT_EQ(Findings(R"(<node name="a" size="600 200"><Text text="HEAVY BAGS" fontSize="40"/></node>
                          <node name="b" size="600 200" position="0 150"><Text text="LEVEL 12" fontSize="40"/></node>)"),
              std::vector<Kind>{});
    // Side by side in one row of boxes that overlap, a short word left and one right: the ink keeps apart.
    EXPECT_EQ(Findings(R"(<node name="a" size="600 100"><Text text="893" fontSize="60" alignment="left"/></node>
                          <node name="b" size="600 100" position="200 0"><Text text="42s" fontSize="60" alignment="right"/></node>)"),
              std::vector<Kind>{});
    // The same words, both at the middle of boxes that overlap: they read as one.
    EXPECT_EQ(Findings(R"(<node name="a" size="300 100"><Text text="893af" fontSize="60"/></node>
                          <node name="b" size="300 100" position="120 0"><Text text="42s" fontSize="60"/></node>)"),
              std::vector{Kind::TextOverText});
}

TEST_F(LayoutCheck, ALabelMayLieOnItsOwnButtonButNotOnAnother) {
    EXPECT_EQ(Findings(R"(<node name="plate" size="300 120"><Image/><Button/>
                            <node name="label" rect="fill"><Text text="BUY" fontSize="60"/></node></node>)"),
              std::vector<Kind>{});
    EXPECT_EQ(Findings(R"(<node name="plate" size="300 120"><Image/><Button/></node>
                          <node name="tag" size="300 80" position="0 70"><Text text="3108 x160" fontSize="50"/></node>)"),
              std::vector{Kind::TextOverControl});
    // A badge with its label, laid over a portrait's edge: the label rests on its own badge.
    EXPECT_EQ(Findings(R"(<node name="portrait" size="300 300"><Image/><Button/></node>
                          <node name="badge" size="160 70" position="0 -150"><Image/><Button/>
                            <node name="level" rect="fill"><Text text="LV 1" fontSize="50"/></node></node>)"),
              std::vector<Kind>{});
    // The count of a bar, over the bar's fill.
    EXPECT_EQ(Findings(R"(<node name="track" size="400 60"><Image/><Button/>
                            <node name="fill" rect="fill" inset="4 4 200 4"><Image/><Button/></node>
                            <node name="count" rect="fill"><Text text="12s" fontSize="44"/></node></node>)"),
              std::vector<Kind>{});
}

TEST_F(LayoutCheck, AButtonPastTheEdgeIsFoundButABarAcrossTheScreenIsNot) {
    EXPECT_EQ(Findings(R"(<node name="video" size="200 120" position="500 0"><Image/><Button/></node>)"),
              std::vector{Kind::PastEdge});
    EXPECT_EQ(Findings(R"(<node name="inside" size="200 120" position="380 0"><Image/><Button/></node>)"),
              std::vector<Kind>{});
    // A card that takes taps, cut off at the edge; and the same card waiting beyond it, with only its corner in.
    EXPECT_EQ(Findings(R"(<node name="card" size="400 180" position="400 0"><Image sprite="Kit/Card"/></node>)"),
              std::vector{Kind::PastEdge});
    EXPECT_EQ(Findings(R"(<node name="card" size="400 180" position="700 0"><Image sprite="Kit/Card"/></node>)"),
              std::vector<Kind>{});
    // A label whose box runs past the edge while its ink stays inside.
    EXPECT_EQ(Findings(R"(<node name="tag" size="400 100" position="400 0"><Text text="OK" fontSize="40"/></node>)"),
              std::vector<Kind>{});
}

TEST_F(LayoutCheck, ATargetUnderAnotherButtonIsCovered) {
    const std::string build = R"(<node name="build" size="400 120"><Image/><Button/></node>)";
    EXPECT_EQ(
        Findings(build + R"(<node name="club" size="200 200" position="150 0"><Image/><Button/></node>)", "build"),
        std::vector{Kind::TargetCovered});
    // The same button beneath is no fault while nobody is meant to tap it.
    EXPECT_EQ(Findings(build + R"(<node name="club" size="200 200" position="150 0"><Image/><Button/></node>)"),
              std::vector<Kind>{});
    // Nor a button beneath it, such as a map's background that takes the taps between its islands.
    EXPECT_EQ(Findings(R"(<node name="sea" size="800 800"><Image/><Button/></node>)" + build, "build"),
              std::vector<Kind>{});
    // Nor is a picture that lets the tap through, nor a button beside it.
    EXPECT_EQ(
        Findings(build + R"(<node name="shade" size="200 200" position="150 0"><Image raycastTarget="false"/></node>
                                  <node name="shop" size="200 120" position="320 0"><Image/><Button/></node>)",
                 "build"),
        std::vector<Kind>{});
}

TEST_F(LayoutCheck, TheBarsMayLieOverTheScrollingTowerWhereADragBringsItClearButNotOverItsWayForward) {
    // The tower's menus float on the screen's canvas, beneath the bar at the foot of the screen. The level button
    // reaches 110 below the bar's top, and 1600 below the screen's.
    const std::string tower = R"(<node name="UI Group - BG" rect="fill">
                                   <node name="BuildHelpUI" position="0 -700" size="600 200">
                                     <node name="build" rect="fill"><Image/><Button/></node></node>
                                   <node name="level" position="420 -700" size="200 120"><Image/><Button/></node></node>
                                 <node name="bar" position="0 -800" size="1080 300"><Image/><Button/></node>)";
    const Moment midway{.towerCanRise = 1000, .towerCanSink = 1000};
    EXPECT_EQ(Findings(tower, "build", midway), std::vector{Kind::TargetCovered});
    EXPECT_EQ(Findings(tower, "level", midway), std::vector<Kind>{});
    // At the top, where the game puts the view, a short drag up the tower brings the level clear.
    EXPECT_EQ(Findings(tower, "level", {.towerCanRise = 120}), std::vector<Kind>{});
    // Near the foot, where the tower can rise no further, or on a tower shorter than the drag it needs.
    for (const Moment stuck : {Moment{.towerCanSink = 1000}, Moment{.towerCanRise = 100, .towerCanSink = 1000}}) {
        EXPECT_EQ(Findings(tower, "level", stuck), std::vector{Kind::TargetCovered});
    }
    // Nor does a drag help a target that would leave the screen before it leaves the bar.
    EXPECT_EQ(Findings(R"(<node name="UI Group - BG" rect="fill">
                            <node name="level" position="420 -700" size="200 1900"><Image/><Button/></node></node>
                          <node name="bar" position="0 -800" size="1080 300"><Image/><Button/></node>)",
                       "level", midway),
              std::vector{Kind::TargetCovered});
}

}  // namespace
}  // namespace ringside::Layout
