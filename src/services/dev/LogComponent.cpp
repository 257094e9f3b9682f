/*
 * Collects log lines through a callback and draws them in a scrolling list that a button shows or
 * hides. The callback is registered only while the component is enabled, and it fills mLogs even
 * while the list is hidden, so opening it also shows earlier lines.
 */
#include "services/dev/LogComponent.h"

#include "engine/input/Screen.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/LocalTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace ringside::SdkTools {
namespace {

/// The log wraps each line in a colour tag, and the console has its own colour.
std::string_view WithoutColor(std::string_view line) {
    constexpr std::string_view kEnd = "</color>";
    if (!line.starts_with("<color=") || !line.ends_with(kEnd)) return line;
    line.remove_suffix(kEnd.size());
    // "<color=#00E0FF>hi</color>" has lost its end tag by now, and the text after the first '>' is
    // "hi". The result is a view into the caller's text and must not outlive it.
    return line.substr(line.find('>') + 1);
}

}  // namespace

float HarnessScale() {
    constexpr float kFullWidth = 1080;
    // A width of 540 gives 0.5; a width of 1440 is capped at 1.
    return std::min(1.0f, Screen::Size().x / kFullWidth);
}

void LogComponent::OnEnable() {
    GameFrameEntry::GetModule<LogManager>().RegisterLogCallBack({this, &LogComponent::HandleLog});
}

void LogComponent::OnDisable() {
    // The manager may be absent, and then there is nothing to unregister from.
    if (auto* log = static_cast<LogManager*>(GameFrameEntry::FindModule(typeid(LogManager)))) {
        log->UnRegisterLogCallBack({this, &LogComponent::HandleLog});
    }
}

void LogComponent::HandleLog(const std::string& line, LogType /*type*/) {
    mLogs.push_back(
        fmt::format("[{}][tag]\r\n{}\r\n", LocalTime::Now().Format("%Y-%m-%d %H:%M:%SZ"), WithoutColor(line)));
}

void LogComponent::OnGUI(Gui& gui) {
    const float scale = HarnessScale();
    const GuiStyle button{.fontSize = 30 * scale, .textColor = {1, 1, 1, 1}, .background = {0.15f, 0.15f, 0.2f, 1}};
    if (gui.Button(GuiRect{0, 0, 180, 80} * scale, "Show Log", button)) IsDevelopment = !IsDevelopment;
    if (gui.Button(GuiRect{180, 0, 180, 80} * scale, "Clear Log", button)) mLogs.clear();
    if (!IsDevelopment) return;
    const Vector2 screen = Screen::Size();
    // The list fills what is left below the top 180 units: on 1080 by 1920 it is 1740 high. The
    // returned offset is kept for the next pass.
    m_scroll = gui.ScrollList({0, 180 * scale, screen.x, screen.y - 180 * scale}, m_scroll, mLogs,
                              {.fontSize = 20, .textColor = {1, 0, 0, 1}, .background = {1, 1, 1, 1}});
}

}  // namespace ringside::SdkTools
