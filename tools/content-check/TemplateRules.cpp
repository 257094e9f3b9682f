/*
 * Loads each listed XML file, checks the language keys in its element tree, and then builds it the
 * way its root tag calls for. Each file runs in its own Attempt, so an exception ends the checks
 * of that file only. The bindings between views and templates are checked once at the end.
 */
#include <fmt/core.h>

#include "Checks.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/render/models/ModelReader.h"
#include "engine/scene/NodeBuilder.h"
#include "ui/framework/ViewTypes.h"

namespace ringside {
namespace {

void CheckElement(Report& report, const Element& element) {
    // An empty KeyString is allowed. The place is the file and line of the attribute itself, which
    // may lie deeper than the root.
    if (const Attribute* key = element.Find("KeyString"); key && !key->value.empty()) {
        report.ExpectText(fmt::format("{}:{}", *key->origin.file, key->origin.line), key->value);
    }
    if (element.tag == "UIBehaviour" || element.tag == "WidgetBehaviour") element.Fail("the game adds this itself");
    for (const Element& child : element.children) CheckElement(report, child);
}

/// Building rejects unknown scripts and settings, missing sprites and references that lead nowhere.
void Build(Element root) {
    // A scene is built as a template, so that none of its scripts wakes.
    if (root.tag == "scene") {
        // The root is a copy, so renaming it does not touch the caller's element. This must come
        // before the test for "node", which then builds the scene as well.
        root.tag = "node";
        root.attributes = {{"name", "Scene", root.origin}};
    }
    if (root.tag == "node") NodeBuilder::BuildTemplate(root);
    // A root with any other tag is not built; only its elements have been checked.
    if (root.tag == "model") ReadMesh(root);
}

}  // namespace

void CheckTemplates(Report& report) {
    for (const std::string& path : Xml().List()) {
        report.Attempt(path, [&] {
            const Element root = Xml().Load(path).value();
            CheckElement(report, root);
            Build(root);
        });
    }
    report.Attempt("views", [&] {
        for (const std::string& problem : Shared<ViewTypes>().CheckBindings()) report.Fail("views", problem);
        for (const std::string& name : Shared<ViewTypes>().ClassesWithoutTemplate())
            report.Fail("views", "no template's root is named " + name);
    });
}

}  // namespace ringside
