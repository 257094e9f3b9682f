/*
 * Stacks foldable sections down a scroll view's content and slides the lower ones when one folds.
 * A section measures its content, tweens it open or shut, and reports the end through
 * TweenComplete. The table first uses that callback to count the initial folds and reveal itself,
 * and later to let the next fold begin. A section's size has to be read after its Init, and its
 * MoveDistance after the fold has begun.
 */
#include "ui/framework/legacy/MyUITable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "framework/effects/TweenFactory.h"
#include "ui/framework/UITools.h"

#include <algorithm>

namespace ringside::GameFramework::UI {
namespace {

constexpr Vector3 form_scale{1, 1, 1};
constexpr Vector3 to_scale{1, 0.01f, 1};
constexpr Color form_color{1, 1, 1, 1};
constexpr Color to_color{1, 1, 1, 0};
constexpr float dur = 0.3f;

}  // namespace

void MyUITableItem::SetScrollRect(Handle<ScrollRect> rect) {
    mScrollRect = std::move(rect);
    Init();
}

void MyUITableItem::Init() {
    m_sizeDelta = OwnRect().SizeDelta();
    if (!MatTansform) return;
    // IsBottom and Unfold read m_childSize, so it is measured before the first fold.
    m_childSize = GetChildSize(*MatTansform);
    isUnfold ? Unfold() : Packup();
}

void MyUITableItem::Unfold() {
    if (!MatTansform) return;
    IsBottom();
    Fold(true);
    m_sizeDelta = {m_childSize.x, OwnRect().SizeDelta().y + m_childSize.y};
}

void MyUITableItem::Packup() {
    if (!MatTansform) return;
    Fold(false);
    m_sizeDelta = OwnRect().SizeDelta();
}

void MyUITableItem::Fold(bool open) {
    isUnfold = open;
    // Content is switched on before it opens but off only in finish, so that either tween can be
    // seen.
    if (open) MatTansform->SetActive(true);
    TweenFactory::TweenColor(MatTansform, open ? to_color : form_color, open ? form_color : to_color, dur,
                             Ease::Linear);
    // TweenComplete is read when finish runs, so a listener assigned after the fold began is the
    // one called.
    const auto finish = [this, open] {
        MatTansform->SetActive(open);
        TweenComplete();
    };
    TweenFactory::TweenScale(MatTansform, MatTansform->LocalScale(), open ? form_scale : to_scale, dur, Ease::Linear,
                             {}, {this, finish});
}

void MyUITableItem::MovePos(Vector3 to) const {
    TweenFactory::TweenMove(GetNode(), to, dur, Ease::Linear, true);
}

Vector2 MyUITableItem::GetMinPos(const Node& root) {
    Vector2 least{0};
    for (const auto& child : root.Children()) {
        if (const auto* rect = child->GetComponent<RectTransform>()) least = glm::min(least, rect->AnchoredPosition());
    }
    return least;
}

// Only children at the least position count on an axis. Two of them 50 high, at y -10 and -60,
// give 50 + 60 = 110.
Vector2 MyUITableItem::GetChildSize(const Node& root) {
    const Vector2 least = GetMinPos(root);
    Vector2 size{0};
    for (const auto& child : root.Children()) {
        const auto* rect = child->GetComponent<RectTransform>();
        for (int axis = 0; rect && axis < 2; ++axis) {
            const float position = rect->AnchoredPosition()[axis];
            if (position <= least[axis]) size[axis] = std::max(size[axis], rect->Size()[axis] + std::abs(position));
        }
    }
    return size;
}

// For a section 200 below the view's top and 450 high when open, a view of 500 lacks 450 - (500 -
// 200) = 150, so the content moves up by that. The cap at `top` keeps the section's head from
// leaving the view.
void MyUITableItem::IsBottom() const {
    if (!mScrollRect) return;
    RectTransform& content = *mScrollRect->Content();
    const float top = std::abs(OwnRect().AnchoredPosition().y) - std::abs(content.AnchoredPosition().y);
    const float lacking = std::abs(OwnRect().Size().y + m_childSize.y) - (mScrollRect->Viewport().Size().y - top);
    if (lacking > 0) content.SetAnchoredPosition(content.AnchoredPosition() + Vector2{0, std::min(top, lacking)});
}

void MyUITable::Hide() const {
    GetNode().GetOrAddComponent<CanvasGroup>().SetAlpha(0);
}

void MyUITable::Show() const {
    GetNode().GetOrAddComponent<CanvasGroup>().SetAlpha(1);
}

void MyUITable::CreateTableItem(const std::map<int, Handle<Node>>& dic,
                                const Delegate<void(int, Handle<Node>)>& action) {
    Vector2 size{0};
    for (const auto& [key, node] : dic) {
        auto* item = node->GetComponent<MyUITableItem>();
        if (!item) continue;
        // Runs before SetScrollRect measures the section, so that what it fills in counts towards
        // the size.
        action(key, node);
        item->SetScrollRect(GetNode().GetComponentInParent<ScrollRect>());
        item->TweenComplete = {this, &MyUITable::ItemTweenComplete};
        // After sections of 50 and 250, the third goes to -300.
        item->SetRectPos({0, -size.y});
        size = {std::max(size.x, item->sizeDelta().x), size.y + item->sizeDelta().y};
        m_itemDic[key] = item;
    }
    SetRectSize(size);
}

void MyUITable::ItemTweenComplete() {
    if (++mNowTweenOverCount == std::ssize(m_itemDic)) Show();
}

void MyUITable::SetUnfoldState(int index) {
    auto at = m_itemDic.find(index);
    // The lookup comes first, so an unknown index leaves mIstween as it was.
    if (at == m_itemDic.end() || std::exchange(mIstween, true)) return;
    MyUITableItem& item = *at->second;
    item.TweenComplete = {this, [this] { mIstween = false; }};
    // Flips isUnfold, which decides the sign of MoveDistance below.
    item.SetAction();

    while (++at != m_itemDic.end()) at->second->MovePos(at->second->GetLocalPos() + Vector3{item.MoveDistance(), 0});
    // MoveDistance is negative after opening, so subtracting it lengthens the table: 600 - (-200)
    // = 800.
    SetRectSize(GetNode().GetOrAddComponent<RectTransform>().SizeDelta() - item.MoveDistance());
}

void ListBoxItem::SetName(const std::string& name) const {
    if (auto* text = UITools::GetChildComponent<Text>(&GetNode(), "Text")) text->SetText(name);
}

}  // namespace ringside::GameFramework::UI
