#pragma once

#include "engine/assets/Element.h"

#include <map>
#include <set>

namespace ringside {

/// The XML resources: scenes, templates, models, clips and controllers. "Kit/Pill" is the file Kit/Pill.xml, or the
/// entry with the `id` (or else `name`) "Pill" in any Kit/*.lib.xml. Each file is parsed once.
///
/// In all of them:
///   use="path"            builds the element on another resource. Its attributes set that resource's parameters or
///                         override its attributes. A child merges into the one with the same tag and name (a
///                         component: the same tag) or is added last. On a child, was="old" merges into "old" under a
///                         new name, remove="true" drops it, and before="other" places it.
///   <param name default>  declares a parameter, for "${name}" and for sums like "${i * 60 - 30}" (Substitution.h).
///   <repeat count as>     repeats its children, counting from 0 in the parameter `as` ("i" by default).
///   if="${a}==b"          keeps the element only if the sides are equal; also !=, or a value but "", "0" and "false".
class XmlLibrary {
public:
    bool Has(std::string_view path) { return Source(path) != nullptr; }
    /// The resource with all of the above worked out; none if there is no such resource. Throws a ContentError.
    std::optional<Element> Load(std::string_view path);
    /// The paths of all XML resources.
    std::vector<std::string> List();

    /// The resource as it is written; null if there is none.
    const Element* Source(std::string_view path);

private:
    struct Entry {
        std::string path;
        Element source;
    };

    void ReadLibraries(std::string_view folder);

    std::map<std::string, Entry> m_entries;
    std::set<std::string> m_readLibraries;
};

XmlLibrary& Xml();

}  // namespace ringside
