/*
 * Checks agreements between the code and the scene, templates and animation files that no table
 * states: scripts, tags, colliders, tap blocking and clip events. Some checks read the XML
 * elements and search them by tag, others load a template and ask its nodes and components.
 * CheckWiring runs the groups one after another; each loads what it needs and shares only the
 * report.
 */
#include <algorithm>

#include "Checks.h"
#include "TableCheck.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "framework/resource/ResPathDefine.h"

namespace ringside {
namespace {

constexpr char kGameScene[] = "Scenes/GameScene";

/// The first element with that tag at or below `element`; if `name` is given, the first that has this name too.
const Element* FindElement(const Element& element, std::string_view tag, std::string_view name = {}) {
    // The name is read only after the tag fits, so elements of other kinds need none. The search
    // goes depth first and looks at an element before its children.
    if (element.tag == tag && (name.empty() || element.Get<std::string>("name") == name)) return &element;
    for (const Element& child : element.children) {
        if (const Element* found = FindElement(child, tag, name)) return found;
    }
    return nullptr;
}

// A script stands in the XML as an element with the script's name as its tag, at any depth.
bool HasScript(const Element& element, std::string_view script) {
    return FindElement(element, script) != nullptr;
}

/// Whether it, or a child that fills it, takes every tap on the screen.
bool BlocksTaps(const Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    // Anchors from 0 to 1 on both axes stretch a node over its parent. If a node is inactive or
    // does not stretch, the search ends there, so a stretched grandchild inside a small child does
    // not count.
    if (!node.ActiveSelf() || !rect || rect->AnchorMin() != Vector2{0} || rect->AnchorMax() != Vector2{1}) return false;
    const auto* graphic = node.GetComponent<Graphic>();
    return (graphic && graphic->RaycastTarget()) ||
           std::ranges::any_of(node.Children(), [](const Owned<Node>& child) { return BlocksTaps(*child); });
}

bool HasActiveTag(const Node& node, std::string_view tag) {
    // An inactive node hides everything below it, so its children are not searched.
    if (!node.ActiveSelf()) return false;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (HasActiveTag(node.GetChild(i), tag)) return true;
    }
    return node.Tag() == tag;
}

void CheckScene(Report& report) {
    const Element scene = Xml().Load(kGameScene).value();
    report.Expect(HasScript(scene, "UICamerRay"), kGameScene, "needs UICamerRay, which frees the camera after a guide");
    for (const char* script : {"ClickScreen", "Test"})
        report.Expect(!HasScript(scene, script), kGameScene, fmt::format("must not have {}", script));

    const Element* loading = FindElement(scene, "GameLoding");
    // The parentheses matter: std::vector(5, 3) is five entries of 3, while braces would make the
    // two entries 5 and 3.
    report.Expect(loading && loading->Get<std::vector<std::string>>("effects").size() == 5 &&
                      loading->Get<std::vector<int>>("effectsPlayTimes") == std::vector(5, 3),
                  kGameScene, "GameLoding needs five effects of 3 s");
}

void CheckBlocking(Report& report) {
    using namespace ResPathDefine::UIPath;
    // These lie over the game or beside other views, so a full-size graphic that takes taps would
    // keep the player from what is behind.
    for (const char* path : {backGround, RoomMenuUI, RoomUI, GroupResearchUI, TipsUI})
        report.Expect(!BlocksTaps(*LoadTemplate(path)), path, "must let taps through");
    for (const char* path : {EmployeeBagUI, ClubSummary, RoomLvUI, WatchAds, BoostPanel, ReplaceBoxerPanel, WorldMap,
                             LuckyWheel, BoxerPersonLvUI})
        report.Expect(BlocksTaps(*LoadTemplate(path)), path, "must block the taps behind it");
}

void CheckRoomAndCoins(Report& report) {
    constexpr char kRoom[] = "Prefabs/Room/Room";
    const Node& room = *LoadTemplate(kRoom);
    // Find gives null if there is no such child, so `tapped` is tested before its collider and
    // layer are read.
    const Node* tapped = room.Find("ClickCollider");
    report.Expect(room.GetComponent<BoxCollider>() && tapped && tapped->GetComponent<BoxCollider>() &&
                      tapped->Layer() != room.Layer(),
                  kRoom, "needs a collider on its root and one on ClickCollider, on different layers");

    using namespace ResPathDefine::WidgetPath;
    for (const auto& [path, diamonds] :
         {std::pair<const char*, bool>{moneyEffect, false}, {GetSuperMoneyEffect, true}}) {
        const Element effect = Xml().Load(path).value();
        const Element* script = FindElement(effect, "MoneyEffect");
        // The name must agree with the kind in both directions: "super" in a plain coin's name
        // fails, and so does a diamond's name without it.
        const bool named = script && script->Get<std::string>("moneyBoom").find("super") != std::string::npos;
        report.Expect(named == diamonds, path, "a coin's name has \"super\" in it only if it is a diamond");
    }
}

void CheckClipEvents(Report& report) {
    // Counts how often a state makes a call. A missing state fails even if `times` is 0, because
    // `found` is tested first.
    const auto expect = [&](const std::string& controller, const char* state, std::string_view call, int times) {
        const Element root = Xml().Load("AnimatorController/" + controller).value();
        const Element* found = FindElement(root, "state", state);
        // A call is written either as an element with the call's name or as an "event" element
        // with a `call` attribute. Only direct children of the state are counted.
        const auto calls = [&](const Element& child) {
            return child.tag == call || (child.tag == "event" && child.Get<std::string>("call") == call);
        };
        report.Expect(found && std::ranges::count_if(found->children, calls) == times, controller,
                      fmt::format("{} must have {} {} times", state, call, times));
    };
    for (const char* boxer : {"myBoxerInBioLab", "myBoxerInBioLabWoman", "myBoxerInBioLabStar"})
        expect(boxer, "Weak", "SetWeakMove", 1);
    for (const char* fighter : {"myBoxer", "myBoxerWoman", "myBoxerStar", "enemy", "enemyWoman"}) {
        // Asks for Punch1 to Punch11 on each fighter. The formatted name lives until the call
        // returns, so its c_str() stays valid for the lookup.
        for (int punch = 1; punch <= 11; ++punch) expect(fighter, fmt::format("Punch{}", punch).c_str(), "ToIdle", 1);
    }
    expect("Referee", "RaiseHand", "AnimEvent", 1);
    // The state must exist but must not raise the event; only RaiseHand does.
    expect("Referee", "WalkToWinner", "AnimEvent", 0);
}

void CheckInterface(Report& report) {
    using namespace ResPathDefine::UIPath;
    // Rewards fly to these, and are not paid if there is none.
    const Node* hud = LoadTemplate(backGround);
    // The tag counts only if the node and all nodes above it are active within the template.
    for (const char* tag : {"money", "stone"})
        report.Expect(hud && HasActiveTag(*hud, tag), backGround, fmt::format("needs an active node tagged {}", tag));

    const Node* loading = LoadTemplate(loadingPanel);
    const Node* blocker = loading ? loading->Find("BG#go") : nullptr;
    // This reads the node's own switch, whatever the state of its parents.
    report.Expect(blocker && blocker->ActiveSelf(), loadingPanel, "BG#go must start active");
}

void CheckFighters(Report& report) {
    // Only the tag on the root of the figure is read. A figure without a template counts as
    // untagged, so a boxer's row with such a model fails.
    const auto isTagged = [](const std::string& model) {
        const Node* figure = LoadTemplate(ResPathDefine::PrefabPath::prefab + model);
        return figure && figure->Tag() == "boxer";
    };
    ForEachRow(report, Tables().boxerData, [&](const auto& row, const Rules& rules) {
        rules.Expect(isTagged(row.modelRes), "a boxer's figure needs the tag boxer");
    });
    // The opposite rule to the one above: the tag is what tells a boxer's figure from a rival's.
    ForEachRow(report, Tables().rivalBoxerData, [&](const auto& row, const Rules& rules) {
        rules.Expect(!isTagged(row.modelRes), "a rival's figure must not have the tag boxer");
    });
}

}  // namespace

void CheckWiring(Report& report) {
    CheckScene(report);
    CheckInterface(report);
    CheckFighters(report);
    CheckBlocking(report);
    CheckRoomAndCoins(report);
    CheckClipEvents(report);
}

}  // namespace ringside
