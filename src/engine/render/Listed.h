#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ringside {

/// A component that is on the list of its kind while it is enabled, so that nobody has to search the scene for it.
template <class Kind, class Base = Component>
class Listed : public Base {
public:
    /// In the order in which they were enabled. One disabled while the list is gone through leaves a false handle.
    static const std::vector<Handle<Kind>>& AllEnabled() { return Shared<List>().Items(); }

protected:
    void OnEnable() override { Shared<List>().Add(*this); }
    void OnDisable() override { Shared<List>().Remove(*this); }

private:
    /// A component that leaves empties its place, which it knows, and the list closes up when it is next read: a
    /// club's tear-down disables hundreds in one frame, and each would otherwise have moved up all those after it.
    class List {
    public:
        const std::vector<Handle<Kind>>& Items() {
            if (m_emptied > 0) {
                std::erase_if(m_items, [](const Handle<Kind>& item) { return !item; });
                for (std::size_t i = 0; i < m_items.size(); ++i) Entry(*m_items[i]).m_place = i;
                m_emptied = 0;
            }
            return m_items;
        }

        void Add(Listed& item) {
            item.m_place = m_items.size();
            m_items.emplace_back(static_cast<Kind*>(&item));
        }

        void Remove(Listed& item) {
            Kind* const kind = static_cast<Kind*>(&item);
            if (item.m_place < m_items.size() && m_items[item.m_place].Get() == kind) {
                m_items[item.m_place] = nullptr;
                ++m_emptied;
            } else {
                std::erase(m_items, Handle<Kind>{kind});
            }
        }

    private:
        static Listed& Entry(Kind& item) { return item; }

        std::vector<Handle<Kind>> m_items;
        std::size_t m_emptied = 0;
    };

    std::size_t m_place = 0;
};

}  // namespace ringside
