#include "ui/main/common/ClearOfBar.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"

#include <algorithm>

namespace ringside {
namespace {

/// The main screen's row of buttons along the bottom.
constexpr char kBottomBarTag[] = "bottomBar";
constexpr std::int64_t kStepsBetweenSearches = 60;
/// How long the widget takes to fade out behind the bar, or back in.
constexpr float kFadeSeconds = 0.15f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void ClearOfBar::Keep(Node* widget, const Node* watched) {
    auto* group = widget ? widget->GetComponent<CanvasGroup>() : nullptr;
    if (!group || !watched) return;
    const bool clear = !IsUnderBar(*watched);
    const float step = Time::DeltaTime() / kFadeSeconds;
    group->SetAlpha(clear ? group->Alpha() + step : group->Alpha() - step);
    group->SetBlocksRaycasts(clear);
}

bool ClearOfBar::IsUnderBar(const Node& watched) {
    // A search walks the whole scene, so a screen without the bar is searched again only now and then.
    if (!m_bar && Time::FrameCount() >= m_nextSearch) {
        m_bar = FindNodeWithTag(kBottomBarTag);
        m_nextSearch = Time::FrameCount() + kStepsBetweenSearches;
    }
    const auto place = ScreenRect(watched);
    if (!m_bar || !place) return false;
    return std::ranges::any_of(m_bar->Children(), [&](const auto& button) {
        const auto shown = VisibleScreenRect(*button);
        return shown && Overlap(*place, *shown);
    });
}

}  // namespace ringside
