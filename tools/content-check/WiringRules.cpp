#include <algorithm>

#include "Checks.h"
#include "TableCheck.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/scene/Templates.h"
#include "framework/resource/ResPathDefine.h"

namespace ringside {
namespace {

constexpr char kGameScene[] = "Scenes/GameScene";

bool HasScript(const Element& element, std::string_view script) {
    return element.tag == script ||
           std::ranges::any_of(element.children, [&](const Element& child) { return HasScript(child, script); });
}

bool HasActiveTag(const Node& node, std::string_view tag) {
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
}

void CheckInterface(Report& report) {
    using namespace ResPathDefine::UIPath;
    // Rewards fly to these, and are not paid if there is none.
    const Node* hud = LoadTemplate(backGround);
    for (const char* tag : {"money", "stone"})
        report.Expect(hud && HasActiveTag(*hud, tag), backGround, fmt::format("needs an active node tagged {}", tag));

    const Node* loading = LoadTemplate(loadingPanel);
    const Node* blocker = loading ? loading->Find("BG#go") : nullptr;
    report.Expect(blocker && blocker->ActiveSelf(), loadingPanel, "BG#go must start active");
}

void CheckFighters(Report& report) {
    const auto isTagged = [](const std::string& model) {
        const Node* figure = LoadTemplate(ResPathDefine::PrefabPath::prefab + model);
        return figure && figure->Tag() == "boxer";
    };
    ForEachRow(report, Tables().boxerData, [&](const auto& row, const Rules& rules) {
        rules.Expect(isTagged(row.modelRes), "a boxer's figure needs the tag boxer");
    });
    ForEachRow(report, Tables().rivalBoxerData, [&](const auto& row, const Rules& rules) {
        rules.Expect(!isTagged(row.modelRes), "a rival's figure must not have the tag boxer");
    });
}

}  // namespace

void CheckWiring(Report& report) {
    CheckScene(report);
    CheckInterface(report);
    CheckFighters(report);
}

}  // namespace ringside
