/*
 * Three helpers for scrolling. MyScroll takes the scrollbars away from its ScrollRect and works
 * out, on every scroll, where content and view lie relative to each other. MySpringPanel moves a
 * node to a place within a set time and then reports back. CenterOnChild sizes pages to the
 * screen, notes where each must rest, and after a drag glides to the one that its direction
 * favours.
 */
#include "ui/framework/legacy/MyScroll.h"

#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/input/Screen.h"
#include "framework/log/Log.h"

#include <algorithm>
#include <cmath>

namespace ringside::GameFramework::UI {
namespace {

// In seconds. Shorter frames are skipped without touching mOldtime, so their time adds up until a
// step is long enough.
constexpr double kShortestSpringStep = 0.01;
constexpr Vector2 kPage{750, 1334};
constexpr float kArrivalDistance = 0.01f;

// Order: bottom left, top left, top right, bottom right.
MyScroll::Corners CornersOf(const Rect& rect) {
    return {rect.min, Vector2{rect.min.x, rect.max.y}, rect.max, Vector2{rect.max.x, rect.min.y}};
}

}  // namespace

void MyScroll::Awake() {
    sRect = GetNode().GetComponent<ScrollRect>();
    m_ViewRect = GetNode().GetComponent<RectTransform>();
    m_Content = sRect->Content();
    // Bars set on this script win over those of the ScrollRect. They have to be read before
    // SetScrollbars clears them, which leaves their size and value to UpdateScrollbar.
    if (!m_HorizontalScrollbar) m_HorizontalScrollbar = sRect->HorizontalScrollbar();
    if (!m_VerticalScrollbar) m_VerticalScrollbar = sRect->VerticalScrollbar();
    sRect->SetScrollbars(nullptr, nullptr);
}

void MyScroll::Start() {
    sRect->onValueChanged.Add({this, &MyScroll::OnDrag});
    UpdateBounds();
    m_size = m_ViewRect->SizeDelta();
}

// Content smaller than the view is padded to the view's size, shared out by the pivot. With a view
// 500 high, content 300 high and a pivot y of 1, the spare 200 all goes below; larger content has
// no spare.
void MyScroll::UpdateBounds() {
    m_ContentBounds = GetBounds();
    if (!m_Content) return;
    const Vector2 spare = glm::max(m_ViewRect->Size() - m_ContentBounds.Size(), Vector2{0});
    m_ContentBounds.min -= spare * m_Content->Pivot();
    m_ContentBounds.max += spare * (Vector2{1} - m_Content->Pivot());
}

Rect MyScroll::GetBounds() const {
    if (!m_Content) return {};
    const auto inView = [this](Vector2 corner) -> Vector2 {
        return GetNode().InverseTransformPoint(m_Content->GetNode().TransformPoint({corner, 0}));
    };
    const Vector2 first = inView(m_Content->GetRect().min);
    // Starts from a real corner, since an empty rectangle would pull the origin into the bounds.
    Rect bounds{first, first};
    for (const Vector2 corner : CornersOf(m_Content->GetRect())) {
        bounds = {glm::min(bounds.min, inView(corner)), glm::max(bounds.max, inView(corner))};
    }
    return bounds;
}

// Bounds and corners are renewed before onMove, so that it works with the present position.
void MyScroll::OnDrag(Vector2 vec) {
    UpdateBounds();
    local_v4 = Conrners();
    onMove(vec);
}

// The view's rectangle in the content's coordinates. It takes the node's position as the middle of
// the view's top edge: for a 600 by 800 view whose top lies at (0, -100), x runs from -300 to 300
// and y from -900 to -100.
MyScroll::Corners MyScroll::Conrners() const {
    if (!m_Content) return {};
    const Vector2 top = m_Content->GetNode().InverseTransformPoint(GetNode().Position());
    const Vector2 view = m_ViewRect->Size();
    return CornersOf({top - Vector2{view.x / 2, view.y}, top + Vector2{view.x / 2, 0}});
}

MyScroll::Corners MyScroll::localCorners() const {
    return CornersOf(m_ContentBounds);
}

void MyScroll::OnValueChanged(Delegate<void(float)> listener) const {
    if (Bar()) Bar()->onValueChanged.Add(std::move(listener));
}

void MyScroll::UpdateScrollbar(float size, float value) const {
    if (!Bar()) return;
    Bar()->SetSize(Clamp01(size));
    Bar()->SetValue(Clamp01(value));
}

// Here strength is the duration in seconds. A node has one panel, so a call during a move replaces
// target and callback and restarts the clock; the earlier callback is then not called.
MySpringPanel& MySpringPanel::Begin(Node& go, Vector3 pos, float strength, Action finsh) {
    auto& panel = go.GetOrAddComponent<MySpringPanel>();
    panel.target = pos;
    panel.strength = strength;
    panel.onFinished = std::move(finsh);
    panel.mOldtime = Time::Realtime();
    panel.mSumtime = 0;
    panel.SetEnabled(true);
    return panel;
}

// Each step covers the elapsed share of the distance still left, not of the whole way. With a
// duration of 0.5 and steps of 0.1 the shares are 0.2, 0.4, 0.6 and 0.8, which leaves about 4% for
// the last step to close. A duration of 0 is over at once and never reaches the division.
void MySpringPanel::AdvanceTowardsPosition() {
    const double elapsed = Time::Realtime() - mOldtime;
    if (elapsed < kShortestSpringStep) return;
    mOldtime += elapsed;
    mSumtime += static_cast<float>(elapsed);

    const bool isOver = mSumtime >= strength;
    auto& rect = GetNode().GetOrAddComponent<RectTransform>();
    rect.SetAnchoredPosition(isOver ? Vector2{target}
                                    : Lerp(rect.AnchoredPosition(), Vector2{target}, mSumtime / strength));
    if (!isOver) return;
    // Disabled first, so the callback finds the panel at rest.
    SetEnabled(false);
    onFinished();
}

// Keeps kPage, but widens it on landscape screens and lengthens it on those at least twice as high
// as wide. A 1080 by 2400 screen gives 750 by 1666, and 1920 by 1080 gives 2371 by 1334.
Vector2 CenterOnChild::CalculateScreenWH() {
    const Vector2 screen = Screen::Size();
    return {Screen::Width() / Screen::Height() >= 1 ? std::floor(kPage.y / screen.y * screen.x) : kPage.x,
            Screen::Height() / Screen::Width() >= 2 ? std::floor(kPage.x / screen.x * screen.y) : kPage.y};
}

void CenterOnChild::Start() {
    const Handle<ScrollRect> scroll = GetNode().GetComponent<ScrollRect>();
    auto* grid = scroll->Content()->GetNode().GetComponent<GridLayoutGroup>();
    if (!grid) {
        Util::LogError("CenterOnChild: the content has no grid layout");
        return;
    }
    m_Container = scroll->Content();
    grid->SetCellSize(CalculateScreenWH());
    // The ScrollRect must not pull the content back to its edges while Update glides it.
    scroll->SetMovementType(MovementType::Unrestricted);

    const float width = grid->CellSize().x;
    const float first = (GetNode().GetComponent<RectTransform>()->Size().x - width) / 2;
    // Content positions that center each page: with a 750 wide view, pages of 750 and a spacing of
    // 50 they are 0, -800 and -1600. They are taken once, so pages added later have no place here.
    for (int page = 0; page < m_Container->GetNode().ChildCount(); ++page) {
        m_childrenPos.push_back(first - static_cast<float>(page) * (width + grid->Spacing().x));
    }
    m_OffSetX = std::min(m_OffSetX, width / 2);
}

void CenterOnChild::Update() {
    if (!m_Centering) return;
    Vector2 position = m_Container->AnchoredPosition();
    // The clamp lets a long frame land on the target instead of overshooting it.
    position.x = Lerp(position.x, m_TargetPos, Clamp01(CenterSpeed * Time::DeltaTime()));
    m_Container->SetAnchoredPosition(position);
    m_Centering = std::abs(position.x - m_TargetPos) >= kArrivalDistance;
}

// Stops a glide under way, which would otherwise fight the finger.
void CenterOnChild::OnBeginDrag(const PointerEventData& pointer) {
    m_Centering = false;
    m_StartVector = pointer.position;
}

void CenterOnChild::CenterOn(Vector2 start, Vector2 end) {
    // Empty when there are no pages or Start found no grid, in which case m_Container may be unset
    // too.
    if (m_childrenPos.empty()) return;
    m_Centering = true;
    m_Direction = glm::sign(end.x - start.x);
    m_TargetPos = FindClosestPos(m_Container->AnchoredPosition().x);
}

// Shifts the position towards the drag before looking for the nearest page, so a short swipe is
// enough. With places 0, -800 and -1600, position -100, offset 375 and a drag to the left, the
// probe is -475 and page 1 wins, though page 0 is nearer to -100. Needs a page in the list and
// m_Direction already set.
float CenterOnChild::FindClosestPos(float currentPos) const {
    const float probe = currentPos + m_OffSetX * m_Direction;
    const auto nearest =
        std::ranges::min_element(m_childrenPos, {}, [&](float place) { return std::abs(place - probe); });
    const int page = static_cast<int>(nearest - m_childrenPos.begin());
    OnCenter(m_Container->GetNode().GetChild(page));
    // The first page rests at 0, even where its computed place differs because page and view are
    // not equally wide.
    return page == 0 ? 0 : *nearest;
}

}  // namespace ringside::GameFramework::UI
