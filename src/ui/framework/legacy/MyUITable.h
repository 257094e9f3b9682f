#pragma once

#include "engine/canvas/controls/ScrollRect.h"

#include <map>

namespace ringside::GameFramework::UI {

/// A section of a MyUITable, whose content folds out below it.
class MyUITableItem final : public Script {
public:
    /// At the end of each folding.
    Action TweenComplete;

    /// With its content, when that is folded out.
    Vector2 sizeDelta() const { return m_sizeDelta; }
    /// How far the last folding moves the sections below.
    Vector2 MoveDistance() const { return {0, isUnfold ? -m_childSize.y : m_childSize.y}; }

    /// Measures its content, and folds it as its template says.
    void Init();
    /// Also runs Init.
    void SetScrollRect(Handle<ScrollRect> rect);
    void Unfold();
    void Packup();
    void SetAction() { isUnfold ? Packup() : Unfold(); }
    void SetRectPos(Vector2 pos) const { OwnRect().SetAnchoredPosition(pos); }
    Vector3 GetLocalPos() const { return GetNode().LocalPosition(); }
    void MovePos(Vector3 to) const;

    static Vector2 GetMinPos(const Node& root);
    static Vector2 GetChildSize(const Node& root);

private:
    /// Scrolls up far enough for the section to fit into the view.
    void IsBottom() const;
    void Fold(bool open);
    RectTransform& OwnRect() const { return GetNode().GetOrAddComponent<RectTransform>(); }

    Handle<Node> MatTansform;
    bool isUnfold = true;
    Handle<ScrollRect> mScrollRect;
    Vector2 m_sizeDelta{0};
    Vector2 m_childSize{0};

    RINGSIDE_FIELDS(MyUITableItem, (Script), MatTansform, isUnfold)
};

/// A list of foldable sections. It is hidden until all of them have taken their first shape.
class MyUITable final : public Script {
public:
    void Hide() const;
    void Show() const;
    /// Stacks the nodes that are sections, after calling `action` for each.
    void CreateTableItem(const std::map<int, Handle<Node>>& dic, const Delegate<void(int, Handle<Node>)>& action);
    /// Folds that section the other way, unless one is folding.
    void SetUnfoldState(int index);
    void SetRectSize(Vector2 size) const { GetNode().GetOrAddComponent<RectTransform>().SetSizeDelta(size); }

private:
    void Awake() override { Hide(); }
    void ItemTweenComplete();

    std::map<int, Handle<MyUITableItem>> m_itemDic;
    bool mIstween = false;
    int mNowTweenOverCount = 0;
};

/// A row of a list, with a name.
class ListBoxItem final : public Script {
public:
    void Init(const std::string& name) const { SetName(name); }
    void SetName(const std::string& name) const;
    void SetSize(int width, int height) const { SetSize(Vector2(width, height)); }
    void SetSize(Vector2 vec) const { GetNode().GetOrAddComponent<RectTransform>().SetSizeDelta(vec); }
    void SetPivot(Vector2 vec) const { GetNode().GetOrAddComponent<RectTransform>().SetPivot(vec); }
};

}  // namespace ringside::GameFramework::UI
