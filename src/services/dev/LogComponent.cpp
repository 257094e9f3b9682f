#include "services/dev/LogComponent.h"

#include "engine/input/Screen.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/time/LocalTime.h"

#include <fmt/format.h>

namespace ringside::SdkTools {

void LogComponent::OnEnable() {
    GameFrameEntry::GetModule<LogManager>().RegisterLogCallBack({this, &LogComponent::HandleLog});
}

void LogComponent::OnDisable() {
    if (auto* log = static_cast<LogManager*>(GameFrameEntry::FindModule(typeid(LogManager)))) {
        log->UnRegisterLogCallBack({this, &LogComponent::HandleLog});
    }
}

void LogComponent::HandleLog(const std::string& line, LogType /*type*/) {
    mLogs.push_back(fmt::format("[{}][tag]\r\n{}\r\n", LocalTime::Now().Format("%Y-%m-%d %H:%M:%SZ"), line));
}

void LogComponent::OnGUI(Gui& gui) {
    const GuiStyle button{.textColor = {1, 1, 1, 1}, .background = {0.15f, 0.15f, 0.2f, 1}};
    if (gui.Button({0, 0, 180, 80}, "Show Log", button)) IsDevelopment = !IsDevelopment;
    if (gui.Button({180, 0, 180, 80}, "Clear Log", button)) mLogs.clear();
    if (!IsDevelopment) return;
    const Vector2 screen = Screen::Size();
    m_scroll = gui.ScrollList({0, 180, screen.x, screen.y - 180}, m_scroll, mLogs,
                              {.fontSize = 20, .textColor = {1, 0, 0, 1}});
}

}  // namespace ringside::SdkTools
