#pragma once

#include "engine/assets/Element.h"

#include <map>
#include <set>

namespace ringside {

/// The XML resources: scenes, templates, models, clips and controllers. "Kit/Pill" is the file Kit/Pill.xml, or the
/// entry with the `id` (or else `name`) "Pill" in any Kit/*.lib.xml.
///
/// In all of them:
///   use="path"            builds the element on another resource. Its attributes set that resource's parameters or
///                         override its attributes. A child merges into the one with the same tag and name (a
///                         component: the same tag) or is added last. On a child, was="old" merges into "old" under a
///                         new name, remove="true" drops it, and before="other" places it.
///   <param name default>  declares a parameter, for "${name}" and for sums like "${i * 60 - 30}" (Substitution.h).
///   <repeat count as>     repeats its children, counting from 0 in the parameter `as` ("i" by default).
///   if="${a}==b"          keeps the element only if the sides are equal; also !=, or a value but "", "0" and "false".
///
/// A file is parsed on first use. What is only loaded is built into a template, a scene, a model, a clip or a
/// controller, each kept by a cache of its own, so its parsed source is let go of after the load and parsed again
/// should it be loaded once more. A source that other resources use, that was asked for as it is written or that was
/// parsed again, stays.
class XmlLibrary {
public:
    bool Has(std::string_view path);
    /// The resource with all of the above worked out; none if there is no such resource. Throws a ContentError.
    std::optional<Element> Load(std::string_view path);
    /// The paths of all XML resources.
    std::vector<std::string> List();

    /// The resource as it is written; null if there is none. It stays for as long as the library.
    const Element* Source(std::string_view path);

private:
    struct Entry {
        std::string path;
        /// The library file that it was read from; empty for a file of its own.
        std::string library;
        /// None once it was let go of after a load.
        std::optional<Element> source;
        bool kept = false;
    };

    /// Reads the resource if it has not been read or was let go of; null if there is none.
    Entry* Find(std::string_view path);
    void ReadLibraries(std::string_view folder);
    /// Reads the entry's file again, and of a library, every entry of it that was let go of.
    void ReadAgain(Entry& entry);

    std::map<std::string, Entry> m_entries;
    std::set<std::string> m_readLibraries;
};

XmlLibrary& Xml();

}  // namespace ringside
