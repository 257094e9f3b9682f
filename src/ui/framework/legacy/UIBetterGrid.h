#pragma once

#include "ui/framework/legacy/MyScroll.h"

#include <map>

namespace ringside {
class GridLayoutGroup;
}

namespace ringside::GameFramework::UI {

/// Asked to fill these items. Each is named by its index, in four digits.
using BatterCall = Delegate<void(const std::vector<Handle<Node>>&)>;
/// Told of a line that has moved to the other end, with its former name.
using ChangeObject = Delegate<void(const std::string&, Handle<Node>)>;

/// On a scroll view's content: shows any number of items with a few lines, which move to the other end as they leave
/// the view. ScrollCacheMgr sets one up.
class UIBetterGrid : public Script {
public:
    /// A line's size along the scroll axis, and the number of lines that exist.
    int itemSize = 100;
    int lineNum = 1;
    /// The items in a line, and their spacing.
    int itemHaveNum = 1;
    int itemHaveSize = 100;
    BatterCall Call;
    ChangeObject Change;

    void SetBetterItem(Handle<Node> item) { betterItem = std::move(item); }
    bool Horizontal() const { return mHorizontal; }
    int ItemCount() const { return itemCount; }
    const std::vector<Handle<Node>>& GetListItem() const { return mItemList; }
    const std::vector<Handle<Node>>& GetRootList() const { return mChildren; }

    /// Makes the lines and their items, over two frames, with the list hidden.
    Routine Init(Handle<Node> itemPrefab);
    /// Sets the number of items, and shows the list.
    void SetMaxCount(int count);
    virtual void OnMove(Vector2 vec);
    /// The line has moved to the place of line `index`.
    virtual void UpdateItem(Node& line, int index);

    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    /// Back to the first line.
    void ResetPosition();
    /// Adds the number of all nodes below `tf`.
    static void GetchildCount(const Node& tf, int& count);

private:
    bool StartInit();
    bool CacheScrollView();
    void ResetChildPositions() const;
    void SetMyScroll();
    void SetScrollMoveType() const;
    void UpdateScrollBar() const;
    void WrapContent();
    void Restrict() const;
    void ShowList(bool show) const;

    // Lines go right, or down. `Along` counts in that direction for either.
    int Axis() const { return mHorizontal ? 0 : 1; }
    float Along(Vector2 position) const { return mHorizontal ? position.x : -position.y; }
    void PlaceLine(Node& line, float along) const;
    float ViewLength() const { return mMyscr->size()[Axis()]; }
    float TotalLength() const { return static_cast<float>(maxCount * itemSize); }
    RectTransform& Content() const { return GetNode().GetOrAddComponent<RectTransform>(); }

    int maxCount = 0;  // Of lines.
    int itemCount = 0;
    bool mHorizontal = false;
    Handle<Node> betterItem;
    Handle<ScrollRect> mScroll;
    Handle<MyScroll> mMyscr;
    std::vector<Handle<Node>> mChildren;
    std::vector<Handle<Node>> mItemList;
};

/// One line of a UIBetterGrid.
class UIBetterItem final : public Script {
public:
    /// The spacing of its items.
    int limitSize = 100;

    /// The line now begins with item `num`.
    void OnChange(int num, const std::string& oldname, const ChangeObject& Change) const;
    void SortItem(int startNum) const;
    /// Places item k at the entry k + 1.
    void CustomSort(const std::map<int, Vector3>& VectorDic, int startNum) const;
    void ResetName(int num) const;
    std::vector<Handle<Node>> GetObj() const;

private:
    UIBetterGrid& Grid() const { return *Handle<UIBetterGrid>{GetNode().GetComponentInParent<UIBetterGrid>()}; }
};

namespace ScrollCacheMgr {

/// A grid of `maxNum` items like `go`, `haveNum` to a line, in `cacheNum` lines like `BetterItem`. It is built over
/// the next frames.
UIBetterGrid& CacheGrid(Node& parent, Handle<Node> BetterItem, Handle<Node> go, int width, int height, int haveNum,
                        int cacheNum, int maxNum, BatterCall call);
/// A plain grid, which recycles nothing.
GridLayoutGroup& NormalGrid(Node& parent, int width, int height, int haveNum, bool horizontal);

}  // namespace ScrollCacheMgr
}  // namespace ringside::GameFramework::UI
