/*
 * Drives the scene graph frame by frame and checks what scripts, nodes and rectangles do. Tracer
 * is a script that writes each engine callback into one shared list, which TakeTrace hands over
 * and empties, so a test sees just the calls since it last looked. The other tests build nodes by
 * code or from XML resources and check placement, path searches, cloning, scene loading and
 * layout. Handles serve as probes for destruction, since they turn false once their object is
 * gone.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Script.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

Trace TakeTrace() {
    // Taking the list also clears it, so each expectation covers only the steps since the previous
    // call.
    return std::exchange(Shared<Trace>(), {});
}

class Tracer : public Script {
public:
    // Leaves its note 0.1 seconds after being started, unless the routine is ended first.
    Routine Later() {
        co_await Seconds{0.1f};
        Note("routine");
    }

    // Runs once, in the next Update.
    Action onUpdate;
    Handle<Node> target;
    Handle<Tracer> friendly;
    int number = 0;

private:
    void Note(const std::string& what) { Shared<Trace>().push_back(GetNode().Name() + " " + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        // The action is moved out before it runs, so it happens once and survives even when it
        // destroys this script. An empty Action must be callable without effect, because later
        // frames call one.
        std::exchange(onUpdate, {})();
    }
    void LateUpdate() override { Note("late"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // These fields can be set from XML attributes and are carried over to clones; onUpdate is not
    // among them.
    RINGSIDE_FIELDS(Tracer, (Script), target, friendly, number)
};

class SceneGraph : public EngineTest {
protected:
    // Makes the Tracer element known to the templates used below.
    SceneGraph() { RegisterComponents<Tracer>(); }

    static Tracer& Add(std::string name, Node* parent = nullptr) {
        return Node::Create(std::move(name), parent).AddComponent<Tracer>();
    }
};

TEST_F(SceneGraph, ScriptsAreCalledInTheOrderOfTheFrame) {
    Tracer& a = Add("a");
    // A script added during Update wakes at once and starts in the same frame, in time for
    // LateUpdate, but gets its first Update a frame later.
    a.onUpdate = [] { Add("b"); };
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a awake", "a enable", "a start", "a update", "b awake", "b enable", "b start",
                                         "a late", "b late"));

    // Destroy waits for the end of the frame: a still gets its Update and LateUpdate before it is
    // disabled and destroyed.
    Destroy(a.GetNode());
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a update", "b update", "a late", "b late", "a disable", "a destroy"));

    runtime->SetFocus(false);
    runtime->Quit();
    EXPECT_THAT(TakeTrace(), ElementsAre("b blur", "b quit", "b disable", "b destroy"));
}

TEST_F(SceneGraph, AFailingOrSelfDestroyingScriptDoesNotStopTheFrame) {
    Add("a").onUpdate = [] { throw std::runtime_error("broken"); };
    Add("b").onUpdate = [] { DestroyImmediate(FindNode("b")); };
    Add("c");
    // Destroyed before the first frame, so its Start must not come.
    DestroyImmediate(Add("never started").GetNode());
    Step();

    EXPECT_THAT(runtime->TakeErrors(), ElementsAre("broken"));
    // c was added last, so its update shows that the frame went on past both the exception and the
    // destroyed node.
    EXPECT_THAT(TakeTrace(), testing::AllOf(testing::Contains("c update"), testing::Contains("b destroy"),
                                            testing::Not(testing::Contains("never started start"))));
}

TEST_F(SceneGraph, DeactivatingAParentStopsScriptsAndEndsTheirRoutines) {
    Node& parent = Node::Create("parent");
    Tracer& child = Add("c", &parent);
    child.StartRoutine(child.Later());
    // Drops the awake and enable notes, which come as soon as the component is added.
    TakeTrace();

    parent.SetActive(false);
    // A routine handed to an inactive script does not begin at all.
    EXPECT_FALSE(child.StartRoutine(child.Later()).IsRunning());
    Step(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("c disable"));
    parent.SetActive(true);
    // Far longer than the 0.1 seconds the routine needs, so a routine revived by the reactivation
    // would show up. Start, still owed from before, does come now.
    Wait(1);
    EXPECT_THAT(TakeTrace(),
                testing::AllOf(testing::Contains("c start"), testing::Not(testing::Contains("c routine"))));
}

TEST_F(SceneGraph, DelayedDestructionTakesTheChildrenAlong) {
    Node& parent = Node::Create("parent");
    const Handle<Tracer> child = Add("c", &parent);
    Destroy(parent, 0.5f);
    // Half a second is 30 frames: the child is still there after 29 and gone after the next.
    Step(29);
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(child);
}

TEST_F(SceneGraph, ReparentingKeepsWorldOrLocalPlacement) {
    Node& turned = Node::Create("turned");
    turned.SetLocalPosition({10, 0, 0});
    turned.SetLocalEulerAngles({0, 90, 0});
    turned.SetLocalScale(Vector3{2});
    Node& flat = Node::Create("flat");
    flat.SetLocalScale({1, 1, 0});
    Node& node = Node::Create("node");
    node.SetLocalPosition({12, 4, 0});

    node.SetParent(&turned);
    // The world offset from the parent is (2, 4, 0). Undoing the quarter turn gives (0, 4, 2), and
    // undoing the scale of 2 gives (0, 2, 1).
    EXPECT_LT(glm::distance(node.LocalPosition(), Vector3(0, 2, 1)), 1e-4f);
    EXPECT_EQ(node.LocalScale(), Vector3{0.5f});
    turned.SetLocalPosition({0, 0, 0});
    EXPECT_LT(glm::distance(node.Position(), Vector3(2, 4, 0)), 1e-4f);

    // Passing false keeps the local position (0, 2, 1) instead; the parent's zero scale then
    // flattens z to 0 in the world.
    node.SetParent(&flat, false);
    EXPECT_LT(glm::distance(node.Position(), Vector3(0, 2, 0)), 1e-4f);
    // A zero scale cannot be inverted, so the local z has to become 0 rather than infinite or
    // undefined.
    node.SetPosition({3, 3, 3});
    EXPECT_EQ(node.LocalPosition(), Vector3(3, 3, 0));
    // Node is already a child of flat, so this would close a loop.
    EXPECT_THROW(flat.SetParent(&node), std::logic_error);
}

TEST_F(SceneGraph, PathsReachInactiveNodesButSceneSearchesDoNot) {
    // The longer raw string delimiter is needed because the name "Item (1)" contains the sequence
    // that would end a plain one.
    AddResource("T.xml", R"xml(<node name="T"><node name="Scroll View#scroll" active="false" tag="money">
                                  <node name="Item (1)"/></node></node>)xml");
    // The lower-case name must still find T.xml.
    Node& root = *Instantiate("t");
    Node* item = root.Find("Scroll View#scroll/Item (1)");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Find("../.."), &root);
    // A bare name looks among direct children only; the item is a grandchild.
    EXPECT_FALSE(root.Find("Item (1)"));
    EXPECT_FALSE(FindNode("Item (1)") || FindNodeWithTag("money"));

    item->Parent()->SetActive(true);
    // Once active, the item is found by a path that begins below the root.
    EXPECT_EQ(FindNode("Scroll View#scroll/Item (1)"), item);
    EXPECT_EQ(FindNodeWithTag("money"), item->Parent());
}

TEST_F(SceneGraph, ClonesGetTheirSettingsAndTheirOwnReferences) {
    AddResource("T.xml", R"(<node name="T"><Tracer number="5" target="c" friendly="c"/>
                                <node name="c"><Tracer target=".."/></node></node>)");
    ASSERT_TRUE(LoadTemplate("T"));
    // Loading a template must not wake the scripts in it.
    EXPECT_THAT(TakeTrace(), IsEmpty());

    Node& first = *Instantiate("T");
    Node& outsider = Node::Create("outsider");
    // Replaces the reference that the template set to the parent with one that leads out of the
    // tree.
    first.Find("c")->GetComponent<Tracer>()->target = outsider;
    Node& second = Instantiate(first);

    EXPECT_EQ(second.Name(), "T(Clone)(Clone)");
    const Tracer& tracer = *second.GetComponent<Tracer>();
    EXPECT_EQ(tracer.number, 5);
    // References into the copied tree move to the matching node or component of the clone; the one
    // to outsider stays as it is.
    EXPECT_EQ(tracer.target, second.Find("c"));
    EXPECT_EQ(&tracer.friendly->GetNode(), second.Find("c"));
    EXPECT_EQ(tracer.friendly->target, &outsider);
}

TEST_F(SceneGraph, ALoadWaitsToBeAllowedInAndSparesTheSurvivors) {
    AddResource("Scenes/Next.xml", R"(<scene><node name="new"/></scene>)");
    const Handle<Node> old = Node::Create("old");
    const Handle<Node> survivor = Node::Create("survivor");
    DontDestroyOnLoad(*survivor);
    EXPECT_FALSE(LoadSceneAsync("Nowhere"));

    const auto load = LoadSceneAsync("Next");
    load->allowSceneActivation = false;
    Step(5);
    // Progress stops at 0.9 while activation is held back, and the old scene stays alive.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && survivor && !old && FindNode("new"));
}

TEST_F(SceneGraph, RectanglesFollowTheirParents) {
    AddResource("T.xml", R"(<node name="T" size="1000 600">
                                <node name="bar" rect="top" size="0 80" pivot="top" inset="10 0 30 0">
                                    <node name="knob" anchor="right" position="-5 0"/></node></node>)");
    Node& root = *Instantiate("T");
    Node& knob = *root.Find("bar/knob");
    // The insets take 10 from the left and 30 from the right: 1000 - 40 = 960.
    EXPECT_EQ(root.Find("bar")->GetComponent<RectTransform>()->Size(), Vector2(960, 80));
    // The bar's right edge lies at 500 - 30 = 470, less 5 gives 465. Its centre is half its height
    // below the top, 300 - 40 = 260.
    EXPECT_EQ(knob.Position(), Vector3(465, 260, 0));

    root.GetComponent<RectTransform>()->SetSize({400, 400});
    EXPECT_EQ(knob.Position(), Vector3(165, 160, 0));
    knob.SetParent(&root);
    // The world position is kept and measured anew from the root's right edge: 165 - 200 = -35.
    EXPECT_EQ(knob.GetComponent<RectTransform>()->AnchoredPosition(), Vector2(-35, 160));
}

}  // namespace
}  // namespace ringside
