/*
 * Turns XML text into a tree of elements that remember the file and line they came from, so that a
 * mistake found later can be reported at its place. ParseXml has pugixml parse the text, and
 * Convert then walks the nodes in document order, asking one LineCounter for each line. The
 * origins of one parse share a single file name. Lookups take the first attribute of a name, so
 * Convert refuses duplicates and Set replaces.
 */
#include "engine/assets/Element.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace ringside {
namespace {

/// Turns offsets into a text, which must not go backwards, into line numbers.
class LineCounter {
public:
    LineCounter(std::string_view text, std::string file)
        : m_text(text), m_origin{std::make_shared<const std::string>(std::move(file)), 1} {}

    Origin At(std::ptrdiff_t offset) {
        for (; m_offset < std::min(offset, std::ssize(m_text)); ++m_offset) m_origin.line += m_text[m_offset] == '\n';
        return m_origin;
    }

private:
    std::string_view m_text;
    Origin m_origin;
    std::ptrdiff_t m_offset = 0;
};

Element Convert(const pugi::xml_node& node, LineCounter& lines) {
    // The line is taken before any child is converted, because the counter only moves forward.
    Element element{.tag = node.name(), .text = node.child_value(), .origin = lines.At(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // pugixml accepts a repeated attribute, and Find would then hide the second.
        if (element.Has(attribute.name())) element.Fail(fmt::format("{} is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), element.origin});
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines));
    }
    return element;
}

}  // namespace

void Origin::Fail(std::string_view cause) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "?", line, cause));
}

const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

void Element::Allow(std::initializer_list<std::string_view> names) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(names, attribute.name) != names.end()) continue;
        attribute.origin.Fail(fmt::format("{}: <{}> has no such attribute", attribute.name, tag));
    }
}

void Element::Set(Attribute attribute) {
    Take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::optional<Attribute> Element::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

Element ParseXml(std::string_view text, std::string file) {
    LineCounter lines{text, std::move(file)};
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) lines.At(result.offset).Fail(result.description());
    return Convert(document.document_element(), lines);
}

}  // namespace ringside
