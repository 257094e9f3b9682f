#pragma once

#include "ui/framework/UITools.h"

namespace ringside {

/// The rows of a list. They are made on first need and then kept; those that are not needed are hidden.
template <class Row>
class RowList {
public:
    RowList(BoundNode parent, std::string path) : m_parent(std::move(parent)), m_path(std::move(path)) {}

    /// Shows that many rows, and calls `fill(row, index)` for each.
    template <class Fill>
    void Show(std::size_t count, Fill fill) {
        while (m_rows.size() < count) {
            m_rows.emplace_back(UITools::CreateUIWidget(m_parent.operator->(), m_path)->template As<Row>());
        }
        m_shown = count;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            m_rows[i]->SetActive(i < count);
            if (i < count) fill(*m_rows[i], i);
        }
    }

    /// The rows that are still shown, as rows may hide themselves.
    std::size_t CountActive() const {
        std::size_t active = 0;
        for (std::size_t i = 0; i < m_shown; ++i) active += m_rows[i] && m_rows[i]->GetNode().ActiveSelf() ? 1 : 0;
        return active;
    }

    void ForEachShown(void (Row::*call)() const) const {
        for (std::size_t i = 0; i < m_shown; ++i) ((*m_rows[i]).*call)();
    }

private:
    BoundNode m_parent;
    std::string m_path;
    std::vector<Handle<Row>> m_rows;
    std::size_t m_shown = 0;
};

}  // namespace ringside
