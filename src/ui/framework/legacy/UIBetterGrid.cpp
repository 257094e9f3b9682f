/*
 * Shows a long list with a fixed set of lines that are reused as the content scrolls. CacheGrid
 * stores the sizes and starts a routine that builds the lines, has their items filled, then sets
 * the count and shows the list. When the lines outrun the view, scroll changes reach OnMove, which
 * holds the content within its ends, moves lines towards the centre, has their items refilled
 * through Call, and updates the scroll bar.
 */
#include "ui/framework/legacy/UIBetterGrid.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "framework/update/UpdateManager.h"
#include "framework/util/NodeUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace ringside::GameFramework::UI {
namespace {

// Pads to at least four digits, so 7 gives 0007 and sorting by name follows the index up to 9999.
std::string NameOf(int index) {
    return fmt::format("{:04}", index);
}

std::vector<Handle<Node>> ChildrenOf(const Node& node) {
    return {node.Children().begin(), node.Children().end()};
}

Routine InitBetterGrid(Handle<UIBetterGrid> grid, Handle<Node> go, int maxNum, BatterCall call) {
    grid->Call = call;
    co_await NextFrame{};
    // The grid can be destroyed during a wait, so the handle is tested again after each one.
    if (grid) co_await grid->Init(go);
    co_await NextFrame{};
    // Passes every item that was built, before SetMaxCount hides those past maxNum.
    if (grid) call(grid->GetListItem());
    co_await NextFrame{};
    if (grid) grid->SetMaxCount(maxNum);
}

}  // namespace

Routine UIBetterGrid::Init(Handle<Node> itemPrefab) {
    // The routine is not the grid's own, so it goes on when the list is destroyed meanwhile.
    const Handle<UIBetterGrid> self{this};
    if (!StartInit()) co_return;
    co_await NextFrame{};
    if (!self || !itemPrefab) co_return;

    mItemList.clear();
    const auto& sample = *Handle<RectTransform>{itemPrefab->GetComponent<RectTransform>()};
    for (int index = 0; index < lineNum; ++index) {
        Node& line = *mChildren[index];
        while (line.ChildCount() < itemHaveNum) Util::AddChildByGUI(line, itemPrefab);
        auto& rect = line.GetOrAddComponent<RectTransform>();
        rect.SetPivot(sample.Pivot());
        rect.SetAnchors(sample.AnchorMin(), sample.AnchorMax());

        auto& items = line.GetOrAddComponent<UIBetterItem>();
        items.limitSize = itemHaveSize;
        items.SortItem(itemHaveNum * index);
        // Collected line by line, so that a position in the list is the item's index, as
        // SetMaxCount expects.
        for (const Handle<Node>& item : items.GetObj()) mItemList.push_back(item);
    }
    ResetChildPositions();
    co_await NextFrame{};
}

bool UIBetterGrid::StartInit() {
    if (!CacheScrollView()) return false;
    ShowList(false);
    while (GetNode().ChildCount() < lineNum) Util::AddChildByGUI(GetNode(), *betterItem);
    mChildren = ChildrenOf(GetNode());
    mChildren.resize(lineNum);

    Vector2 size{static_cast<float>(itemHaveSize)};
    size[Axis()] = static_cast<float>(lineNum * itemSize);
    Content().SetSizeDelta(size);
    mScroll->SetNormalizedPosition(Vector2{mHorizontal ? 0.0f : 1.0f});
    return true;
}

bool UIBetterGrid::CacheScrollView() {
    mScroll = Util::FindInParents<ScrollRect>(GetNode());
    if (!mScroll) return false;
    mMyscr = mScroll->GetNode().GetOrAddComponent<MyScroll>();
    // Axis and Along depend on this. A view that scrolls both ways is treated as horizontal.
    mHorizontal = mScroll->Horizontal();
    return mHorizontal || mScroll->Vertical();
}

void UIBetterGrid::ResetChildPositions() const {
    for (int index = 0; index < std::ssize(mChildren); ++index) {
        mChildren[index]->SetName(NameOf(index));
        // PlaceLine changes one axis only, so the others are cleared first.
        mChildren[index]->SetLocalPosition(Vector3{0});
        PlaceLine(*mChildren[index], static_cast<float>(index * itemSize));
    }
}

void UIBetterGrid::SetMaxCount(int count) {
    if (!mMyscr) return;
    itemCount = count;
    // Rounds up to count a partly filled line: 10 items at 3 to a line give 12 / 3 = 4.
    // itemHaveNum must not be 0.
    maxCount = (count + itemHaveNum - 1) / itemHaveNum;
    for (int index = 0; index < std::ssize(mItemList); ++index) mItemList[index]->SetActive(index < count);
    for (const Handle<Node>& line : mChildren) line->SetActive(true);
    ShowList(true);
    SetMyScroll();
    SetScrollMoveType();
}

void UIBetterGrid::SetMyScroll() {
    if (TotalLength() > ViewLength()) {
        mMyscr->onMove = {this, &UIBetterGrid::OnMove};
        UpdateScrollBar();
        return;
    }
    Vector2 size = Content().SizeDelta();
    size[Axis()] = TotalLength();
    Content().SetSizeDelta(size);
}

// A long list's content is only as long as its few lines, so the grid itself has to find the ends.
void UIBetterGrid::SetScrollMoveType() const {
    mScroll->SetMovementType(TotalLength() > ViewLength() ? MovementType::Unrestricted : MovementType::Elastic);
}

void UIBetterGrid::UpdateScrollBar() const {
    const auto length = static_cast<float>(itemCount * itemSize / itemHaveNum);
    // The floor of 1 keeps the divisor above zero. A length of 2000 in a view of 400, scrolled by
    // 800, gives a bar size of 0.2 and a value of 800 / 1600 = 0.5.
    const float range = std::max(length - ViewLength(), 1.0f);
    mMyscr->UpdateScrollbar(ViewLength() / length, -Along(Content().AnchoredPosition()) / range);
}

void UIBetterGrid::OnMove(Vector2) {
    // Comes first, since Restrict may shift the content position that the bar is computed from.
    WrapContent();
    UpdateScrollBar();
}

// Shifts each line by whole spans until its middle is within half a span of the view's centre. To
// be sure of filling the view, lineNum * itemSize must be at least the view's length plus one
// line.
void UIBetterGrid::WrapContent() {
    Restrict();
    const MyScroll::Corners visible = mMyscr->Conrners();
    const float centre = Along((visible[0] + visible[2]) / 2.0f);
    const auto span = static_cast<float>(itemSize * lineNum);
    for (const Handle<Node>& line : mChildren) {
        // The place, among those a whole span apart, that has the line's middle nearest to the centre.
        const float place = Along(line->LocalPosition());
        const float wanted = place + span * std::round((centre - place - static_cast<float>(itemSize) / 2) / span);
        // Past either end there is nothing to show, so the line keeps its place and its items.
        if (wanted == place || wanted < 0 || wanted >= TotalLength()) continue;
        PlaceLine(*line, wanted);
        UpdateItem(*line, static_cast<int>(std::round(wanted)) / itemSize);
    }
}

void UIBetterGrid::UpdateItem(Node& line, int index) {
    // Taken before the renaming, because Change is told the former name.
    const std::string oldName = line.Name();
    line.SetName(NameOf(index));
    line.GetOrAddComponent<UIBetterItem>().OnChange(index * itemHaveNum, oldName, Change);
}

void UIBetterGrid::Restrict() const {
    Vector2 position = Content().AnchoredPosition();
    const float scrolled = -Along(position);
    // Lines of 1000 in a view of 400 allow 0 to 600. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires.
    const float allowed = std::clamp(scrolled, 0.0f, std::max(TotalLength() - ViewLength(), 0.0f));
    if (allowed == scrolled) return;
    position[Axis()] = mHorizontal ? -allowed : allowed;
    Content().SetAnchoredPosition(position);
    mScroll->StopMovement();
}

void UIBetterGrid::ShowList(bool show) const {
    mScroll->GetNode().GetOrAddComponent<CanvasGroup>().SetAlpha(show ? 1 : 0);
}

// The reverse of Along: a vertical list runs towards negative y, so the distance is negated.
void UIBetterGrid::PlaceLine(Node& line, float along) const {
    Vector3 position = line.LocalPosition();
    position[Axis()] = mHorizontal ? along : -along;
    line.SetLocalPosition(position);
}

void UIBetterGrid::SortBasedOnScrollMovement() {
    mChildren = ChildrenOf(GetNode());
    std::ranges::stable_sort(mChildren, {}, [this](const Handle<Node>& line) { return Along(line->LocalPosition()); });
    ResetChildPositions();
}

void UIBetterGrid::SortAlphabetically() {
    mChildren = ChildrenOf(GetNode());
    std::ranges::stable_sort(mChildren, {}, [](const Handle<Node>& line) { return line->Name(); });
    ResetChildPositions();
}

void UIBetterGrid::ResetPosition() {
    for (int index = 0; index < std::ssize(mChildren); ++index) {
        Node& line = *mChildren[index];
        line.SetName(NameOf(index));
        PlaceLine(line, static_cast<float>(index * itemSize));
        line.SetActive(index < maxCount);
        // Call gets the items to refill, but the grid's own Change is not passed on.
        line.GetOrAddComponent<UIBetterItem>().OnChange(index * itemHaveNum, "", {});
    }
    if (!mScroll) return;
    mScroll->SetNormalizedPosition(Vector2{mHorizontal ? 0.0f : 1.0f});
    mScroll->StopMovement();
}

// Adds to `count` without clearing it, so the caller sets the start. Two children, one with three
// of its own, add 5.
void UIBetterGrid::GetchildCount(const Node& tf, int& count) {
    count += tf.ChildCount();
    for (const auto& child : tf.Children()) GetchildCount(*child, count);
}

void UIBetterItem::OnChange(int num, const std::string& oldname, const ChangeObject& Change) const {
    // The names are set first, because they tell Call which items to fill.
    ResetName(num);
    Grid().Call(GetObj());
    Change(oldname, GetNode());
}

void UIBetterItem::SortItem(int startNum) const {
    for (int k = 0; k < GetNode().ChildCount(); ++k) {
        const auto offset = static_cast<float>(k * limitSize);
        GetNode().GetChild(k).SetName(NameOf(startNum + k));
        GetNode().GetChild(k).SetLocalPosition(Grid().Horizontal() ? Vector3{0, -offset, 0} : Vector3{offset, 0, 0});
    }
}

void UIBetterItem::CustomSort(const std::map<int, Vector3>& VectorDic, int startNum) const {
    for (int k = 0; k < GetNode().ChildCount(); ++k) {
        // Keys count from 1. A missing one throws after the earlier children have already been
        // moved.
        if (!VectorDic.contains(k + 1)) throw std::out_of_range("找不到KEY!");
        GetNode().GetChild(k).SetName(NameOf(startNum + k));
        GetNode().GetChild(k).SetLocalPosition(VectorDic.at(k + 1));
    }
}

void UIBetterItem::ResetName(int num) const {
    for (int k = 0; k < GetNode().ChildCount(); ++k) {
        GetNode().GetChild(k).SetName(NameOf(num + k));
        // With 10 items, a line starting at 9 shows its first item and hides the rest. They are
        // switched on again when the line moves back to full places.
        GetNode().GetChild(k).SetActive(num + k < Grid().ItemCount());
    }
}

std::vector<Handle<Node>> UIBetterItem::GetObj() const {
    return ChildrenOf(GetNode());
}

UIBetterGrid& ScrollCacheMgr::CacheGrid(Node& parent, Handle<Node> BetterItem, Handle<Node> go, int width, int height,
                                        int haveNum, int cacheNum, int maxNum, BatterCall call) {
    auto& grid = parent.GetOrAddComponent<UIBetterGrid>();
    grid.itemHaveNum = haveNum;
    // The width is the spacing within a line and the height is the step along the scroll, even in
    // a horizontal list.
    grid.itemHaveSize = width;
    grid.itemSize = height;
    grid.lineNum = cacheNum;
    grid.SetBetterItem(std::move(BetterItem));
    // Init reads the fields set above, so the routine starts last.
    UpdateManager::Instance().StartCortinue(InitBetterGrid(grid, std::move(go), maxNum, std::move(call)));
    return grid;
}

GridLayoutGroup& ScrollCacheMgr::NormalGrid(Node& parent, int width, int height, int haveNum, bool horizontal) {
    auto& grid = parent.GetOrAddComponent<GridLayoutGroup>();
    grid.SetCellSize(Vector2(width, height));
    grid.SetStartAxis(horizontal ? GridAxis::Horizontal : GridAxis::Vertical);
    grid.SetConstraint(horizontal ? GridConstraint::Rows : GridConstraint::Columns, haveNum);
    // Fits only the direction in which the grid grows, since haveNum fixes the other.
    parent.GetOrAddComponent<ContentSizeFitter>().SetAxes(horizontal, !horizontal);
    return grid;
}

}  // namespace ringside::GameFramework::UI
