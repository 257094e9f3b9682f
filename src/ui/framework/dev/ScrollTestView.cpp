/*
 * Builds two scrolling samples as the view awakes and moves a puck on each click. The grid is
 * handed over to ScrollCacheMgr with a callback that labels cells, and the table to MyUITable with
 * one click handler for each section. The puck needs no state of its own, since its present
 * position decides where it goes next.
 */
#include "ui/framework/dev/ScrollTestView.h"

#include "ui/framework/legacy/MyUITable.h"
#include "ui/framework/legacy/UIBetterGrid.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr int kCellSize = 200;
constexpr int kCellsInLine = 4;
constexpr int kLines = 4;
// Not a multiple of kCellsInLine: 24 full lines hold 96 cells, and the 25th has the other 3.
constexpr int kCells = 99;
constexpr float kSpringSeconds = 0.5f;
constexpr float kTrackEnd = 360;

}  // namespace

void ScrollTestView::OnAwake() {
    BuildGrid();
    BuildTable();
}

void ScrollTestView::BuildGrid() {
    const auto fill = [](const std::vector<Handle<Node>>& cells) {
        for (const Handle<Node>& cell : cells) cell->GetComponent<ListBoxItem>()->SetName(cell->Name());
    };
    ScrollCacheMgr::CacheGrid(*m_Lines_Go.GetNode(), m_Line_Go.GetNode(), m_Cell_Go.GetNode(), kCellSize, kCellSize,
                              kCellsInLine, kLines, kCells, {this, fill});
}

// A section's key is its child index. The click handler captures that key by value, because the
// loop variable moves on, and unfolds by the same number under which the section enters the map.
void ScrollTestView::BuildTable() {
    Node& root = *m_Table_Go.GetNode();
    const Handle<MyUITable> table = root.GetComponent<MyUITable>();
    std::map<int, Handle<Node>> sections;
    for (int key = 0; key < root.ChildCount(); ++key) {
        sections[key] = root.GetChild(key);
        BindClick("bg/Table#scroll/Table#go/" + sections[key]->Name() + "/Head#btn",
                  {this, [table, key] { table->SetUnfoldState(key); }});
    }
    table->CreateTableItem(sections, {});
}

// Left of the middle the puck goes to 360, otherwise to -360, so a puck at exactly 0 goes left.
// The third argument of Begin is the duration in seconds.
void ScrollTestView::OnPuckClick() const {
    Node& puck = *m_Puck_Btn.GetNode();
    const float x = puck.GetComponent<RectTransform>()->AnchoredPosition().x;
    MySpringPanel::Begin(puck, {x < 0 ? kTrackEnd : -kTrackEnd, 0, 0}, kSpringSeconds, {});
}

}  // namespace ringside::GameFramework::UI
