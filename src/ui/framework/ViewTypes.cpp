/*
 * Finds the class for an instance by the name of its root node and makes the object that drives
 * it. The same table serves two content checks, one for bindings that lead nowhere and one for
 * classes without a template.
 */
#include "ui/framework/ViewTypes.h"

#include "engine/assets/XmlLibrary.h"
#include "engine/scene/Templates.h"

namespace ringside::GameFramework::UI {

std::string ViewTypes::GetClassName(std::string n) {
    constexpr std::string_view kCloneMark = "(Clone)";
    // Each search resumes where the last mark was cut out: "TipsUI(Clone)(Clone)" becomes
    // "TipsUI(Clone)" and then "TipsUI".
    for (auto at = n.find(kCloneMark); at != std::string::npos; at = n.find(kCloneMark, at)) {
        n.erase(at, kCloneMark.size());
    }
    return n;
}

Owned<IBehaviourView> ViewTypes::Create(Node& instance, bool isView) {
    const auto found = m_types.find(GetClassName(instance.Name()));
    if (found == m_types.end() || found->second.isView != isView) return nullptr;
    // Has to be set before make(), because the constructor of IBehaviourView reads it and fields
    // bind against that root while the object is constructed.
    m_instance = instance;
    return found->second.make();
}

std::vector<std::string> ViewTypes::CheckBindings() {
    auto& missing = Shared<MissingBindings>().descriptions;
    missing.clear();
    for (const std::string& path : Xml().List()) {
        const Element& source = *Xml().Source(path);
        const auto type = m_types.find(source.Get<std::string>("name"));
        if (!path.starts_with("Prefabs/UI/") || source.tag != "node" || type == m_types.end()) continue;

        // The template itself, so that none of its scripts wakes.
        Node& root = *LoadTemplate(path);
        // Making the object already runs the bindings written at its fields, and AutoInitComponent
        // adds the others. The object is dropped at the end of the statement.
        Create(root, type->second.isView)->AutoInitComponent(root);
    }
    return {missing.begin(), missing.end()};
}

std::vector<std::string> ViewTypes::ClassesWithoutTemplate() const {
    // Works on a copy, so that striking out the names that have a template leaves the registered
    // classes untouched.
    auto unmatched = m_types;
    for (const std::string& path : Xml().List()) unmatched.erase(Xml().Source(path)->Get<std::string>("name"));
    std::vector<std::string> names;
    for (const auto& [name, type] : unmatched) names.push_back(name);
    return names;
}

}  // namespace ringside::GameFramework::UI
