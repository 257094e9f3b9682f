#pragma once

#include "engine/assets/Element.h"
#include "engine/render/models/Shapes.h"

#include <set>

namespace ringside {

/// An element's attributes. It remembers which were asked for, so that a misspelt one is noticed.
class Settings {
public:
    explicit Settings(const Element& element) : m_element(element) {}

    const Element& Source() const { return m_element; }
    bool Has(std::string_view name) const { return m_element.Has(name); }

    template <class T>
    T Get(std::string_view name, T fallback) {
        m_asked.insert(name);
        return m_element.Get(name, std::move(fallback));
    }

    /// Fails on the first attribute that nobody asked for.
    void RejectTheRest() const;

private:
    const Element& m_element;
    std::set<std::string_view> m_asked;
};

/// The geometry that a shape's element describes, before it is placed. `length` takes the place of its height.
Surface ReadShape(Settings& settings, std::optional<float> length);

}  // namespace ringside
