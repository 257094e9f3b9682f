/*
 * Builds finished elements from XML resources and library entries, with parameters, repeats,
 * conditions and uses worked out. Load has Find fetch the parsed source, from a file of its own or
 * from a library in the same folder, and an Expander turn it into a new tree. Where an element
 * uses another resource, the Expander asks for that source, builds it and merges the element over
 * it. Loading lets go of a source unless it is marked as kept, and Find reads it again when
 * needed.
 */
#include "engine/assets/XmlLibrary.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/Substitution.h"
#include "engine/core/Runtime.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace ringside {
namespace {

constexpr std::string_view kExtension = ".xml";
constexpr std::string_view kLibraryExtension = ".lib.xml";
constexpr int kDeepestUse = 32;

/// The folder of a path, with its slash.
std::string_view FolderOf(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

/// The path of an entry of a library, from its `id` (which is taken off) or else its `name`.
std::string TakeEntryPath(std::string_view library, Element& entry) {
    const auto id = entry.Take("id");
    return std::string{FolderOf(library)} + (id ? id->value : entry.Require<std::string>("name"));
}

bool Holds(std::string_view condition) {
    // Both sides are compared as text, spaces included: "2==2" holds, "2==2.0" does not.
    for (const std::string_view test : {"==", "!="}) {
        const auto at = condition.find(test);
        if (at != std::string_view::npos)
            return (condition.substr(0, at) == condition.substr(at + 2)) == (test == "==");
    }
    return !condition.empty() && condition != "0" && condition != "false";
}

void MergeChildren(Element& base, std::vector<Element> overrides);

void Merge(Element& base, Element over) {
    for (Attribute& attribute : over.attributes) base.Set(std::move(attribute));
    if (!over.text.empty()) base.text = std::move(over.text);
    MergeChildren(base, std::move(over.children));
}

void MergeChildren(Element& base, std::vector<Element> overrides) {
    std::vector<Element>& children = base.children;
    // New and moved children wait here until all overrides are matched, so an override never
    // matches one added beside it.
    std::vector<std::pair<Element, std::optional<Attribute>>> added;
    const auto named = [](const Element& element, std::string_view name) {
        const Attribute* own = element.Find("name");
        return (own ? own->value : "") == name;
    };

    for (Element& over : overrides) {
        const auto was = over.Take("was");
        const auto before = over.Take("before");
        const bool removes = over.Get("remove", false);
        over.Take("remove");

        // With was="old" and name="new", the child is found as "old", and Merge then renames it.
        const std::string name = was ? was->value : over.Get<std::string>("name");
        // Without a name, only a tag with a capital can match: Body merges into the first unnamed
        // Body, while key is added as another.
        const bool canMatch = !name.empty() || std::isupper(static_cast<unsigned char>(over.tag.front()));
        const auto match = std::ranges::find_if(
            children, [&](const Element& child) { return canMatch && child.tag == over.tag && named(child, name); });

        if (match == children.end()) {
            if (was || removes) over.Fail("the template it is built on has no <" + over.tag + "> \"" + name + "\"");
            added.emplace_back(std::move(over), before);
            continue;
        }
        Merge(*match, std::move(over));
        if (before && !removes) added.emplace_back(std::move(*match), before);
        if (before || removes) children.erase(match);
    }

    // Inserted in the order written, so `before` can name a child of the template or one inserted
    // earlier in this loop. The first child of that name counts, whatever its tag.
    for (auto& [element, before] : added) {
        const std::string_view next = before ? before->value : std::string_view{};
        const auto place =
            before ? std::ranges::find_if(children, [&](const Element& child) { return named(child, next); })
                   : children.end();
        if (before && place == children.end()) element.Fail("there is no \"" + before->value + "\" to go before");
        children.insert(place, std::move(element));
    }
}

/// Works out parameters, repeats, conditions and uses.
class Expander {
public:
    /// A whole resource. `given` holds the attributes of the element that uses it.
    Element Resource(const Element& source, Element given) {
        // Resource and Resolve call each other, so an endless chain stops here at level 33. A
        // resource may still use itself under a condition that ends in time.
        if (++m_depth > kDeepestUse) source.Fail("it uses itself");
        Parameters parameters;
        // Parameters come first and in order, so a default can refer to those above it. Each takes
        // its argument out of `given`, and what remains becomes attributes of the root.
        for (const Element& child : source.children) {
            if (child.tag != "param") continue;
            const auto argument = given.Take(child.Require<std::string>("name"));
            Declare(child, argument ? &argument->value : nullptr, parameters);
        }

        Element root = Head(source, parameters);
        for (Attribute& attribute : given.attributes) root.Set(std::move(attribute));
        for (const Element& child : source.children) {
            if (child.tag != "param") Append(child, parameters, root.children);
        }
        // Comes last, as the root may use a resource itself: its attributes, the given ones
        // included, are then passed on, and its children are merged in.
        root = Resolve(std::move(root));
        --m_depth;
        return root;
    }

private:
    static std::string Value(const Attribute& attribute, const Parameters& parameters) {
        std::string value;
        attribute.Read([&](std::string_view text) { value = Substitute(text, parameters); });
        return value;
    }

    static void Declare(const Element& param, const std::string* argument, Parameters& parameters) {
        param.Allow({"name", "default"});
        param.Require<std::string>("default");
        // An argument was already worked out with the parameters of the place that passed it. A
        // default is worked out before the name is set: after n = 1, a further n of "${n+1}"
        // becomes 2.
        std::string value = argument ? *argument : Value(*param.Find("default"), parameters);
        parameters[param.Require<std::string>("name")] = std::move(value);
    }

    /// The element without its children.
    static Element Head(const Element& source, const Parameters& parameters) {
        Element head{.tag = source.tag, .origin = source.origin};
        head.text = Value({"text", source.text, source.origin}, parameters);
        for (const Attribute& attribute : source.attributes) {
            head.attributes.push_back({attribute.name, Value(attribute, parameters), attribute.origin});
        }
        return head;
    }

    void Append(const Element& source, const Parameters& parameters, std::vector<Element>& out) {
        // Tested before Head, so the attributes of a dropped element are not worked out and cannot
        // fail.
        if (const Attribute* condition = source.Find("if"); condition && !Holds(Value(*condition, parameters))) return;
        Element element = Head(source, parameters);
        element.Take("if");

        if (source.tag != "repeat") {
            AppendChildren(source, parameters, element.children);
            out.push_back(Resolve(std::move(element)));
            return;
        }
        element.Allow({"count", "as"});
        Parameters counted = parameters;
        // The repeat itself leaves no element. With count 3 and as "n", its children are appended
        // with n as 0, 1 and 2; a count of 0 or less gives none.
        for (int i = 0, count = element.Require<int>("count"); i < count; ++i) {
            counted[element.Get<std::string>("as", "i")] = std::to_string(i);
            AppendChildren(source, counted, out);
        }
    }

    /// A <param> further in names a value for the elements after it.
    void AppendChildren(const Element& source, const Parameters& outer, std::vector<Element>& out) {
        // Copied from `outer` at the first param, so the names end with this element and do not
        // reach the next pass of a repeat.
        std::optional<Parameters> own;
        for (const Element& child : source.children) {
            if (child.tag == "param") {
                Declare(child, nullptr, own ? *own : own.emplace(outer));
            } else {
                Append(child, own ? *own : outer, out);
            }
        }
    }

    Element Resolve(Element element) {
        const auto use = element.Take("use");
        if (!use) return element;
        const Element* source = Xml().Source(use->value);
        if (!source) use->origin.Fail("there is no resource \"" + use->value + "\" to use");

        // The resource sees none of the parameters around its use, only what is passed as
        // attributes.
        Element built = Resource(*source, {.attributes = std::move(element.attributes)});
        built.tag = element.tag;
        built.origin = element.origin;
        // The attributes have already served as arguments or been set on the root; merging them
        // would turn the arguments into attributes too.
        element.attributes.clear();
        Merge(built, std::move(element));
        return built;
    }

    int m_depth = 0;
};

}  // namespace

bool XmlLibrary::Has(std::string_view path) {
    // A known path is answered without Find, which would parse again a source that was let go.
    return m_entries.contains(ResourceKey(path)) || Find(path) != nullptr;
}

std::optional<Element> XmlLibrary::Load(std::string_view path) {
    Entry* entry = Find(path);
    if (!entry) return std::nullopt;
    Element built = Expander{}.Resource(*entry->source, {});
    // Asked after the build, during which Source may have marked this very entry.
    if (!entry->kept) entry->source.reset();
    return built;
}

std::vector<std::string> XmlLibrary::List() {
    // Libraries are listed too, as "maps/town.lib"; Find then reads the libraries of that folder,
    // and their entries join the map.
    for (const std::string& file : Resources().List("", kExtension)) Find(file);
    std::vector<std::string> paths;
    for (const auto& [key, entry] : m_entries) paths.push_back(entry.path);
    return paths;
}

const Element* XmlLibrary::Source(std::string_view path) {
    Entry* entry = Find(path);
    if (!entry) return nullptr;
    // The caller builds from a pointer into the source, so Load must not let go of it.
    entry->kept = true;
    return &*entry->source;
}

XmlLibrary::Entry* XmlLibrary::Find(std::string_view path) {
    const std::string key = ResourceKey(path);
    if (!m_entries.contains(key)) {
        // A path that ends in .lib stands for a library, not for a resource. For others, a file of
        // its own is tried before any library is read.
        const auto text = key.ends_with(".lib") ? std::nullopt : Resources().Read(path, kExtension);
        if (text) {
            m_entries[key] = {.path = std::string{path},
                              .source = ParseXml(*text, std::string{path}.append(kExtension))};
        } else {
            ReadLibraries(FolderOf(path));
        }
    }
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return nullptr;
    if (!found->second.source) {
        ReadAgain(found->second);
        // What is loaded twice may well be loaded again, so it is parsed twice at most.
        found->second.kept = true;
    }
    return &found->second;
}

void XmlLibrary::ReadLibraries(std::string_view folder) {
    for (const std::string& file : Resources().List(folder, kLibraryExtension)) {
        // List goes to any depth, and each result begins with the folder, so an equal length means
        // the same folder.
        if (FolderOf(file).size() != folder.size() || m_readLibraries.contains(file)) continue;
        Element library =
            ParseXml(Resources().Read(file, kLibraryExtension).value(), file + std::string{kLibraryExtension});
        m_readLibraries.insert(file);

        for (Element& entry : library.children) {
            const std::string path = TakeEntryPath(file, entry);
            // Find would take the file and hide the entry, so a clash fails even if that file has
            // not been read yet.
            if (m_entries.contains(ResourceKey(path)) || Resources().Has(path, kExtension)) {
                entry.Fail("\"" + path + "\" is defined twice");
            }
            m_entries[ResourceKey(path)] = {.path = path, .library = file, .source = std::move(entry)};
        }
    }
}

void XmlLibrary::ReadAgain(Entry& entry) {
    const std::string_view extension = entry.library.empty() ? kExtension : kLibraryExtension;
    const std::string& file = entry.library.empty() ? entry.path : entry.library;
    const std::optional<std::string> text = Resources().Read(file, extension);
    if (!text) throw ContentError(fmt::format("{}{}: can no longer be read", file, extension));
    Element parsed = ParseXml(*text, file + std::string{extension});
    if (entry.library.empty()) {
        entry.source = std::move(parsed);
        return;
    }
    // Only what was let go of: a source that stays may be in use.
    for (Element& child : parsed.children) {
        // Working out the path also takes the id off again, as at the first reading. One parse can
        // refill several entries of the library.
        const auto found = m_entries.find(ResourceKey(TakeEntryPath(file, child)));
        if (found != m_entries.end() && !found->second.source) found->second.source = std::move(child);
    }
}

XmlLibrary& Xml() {
    return Shared<XmlLibrary>();
}

}  // namespace ringside
