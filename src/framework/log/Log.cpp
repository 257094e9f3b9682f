/*
 * Forwards log lines to the framework's log module if one is reachable, and formats their text.
 */
#include "framework/log/Log.h"

#include "framework/log/LogManager.h"
#include "framework/module/GameComponent.h"
#include "framework/util/StringTools.h"

namespace ringside::GameFramework::Debugger {
namespace {

LogManager* RegisteredLog() {
    // Null while the framework is absent; IsLogging then says false and WriteLog drops the line.
    const GameComponent* framework = GameComponent::Existing();
    return framework ? framework->GetModule<LogManager>() : nullptr;
}

}  // namespace

bool IsLogging() {
    const LogManager* log = RegisteredLog();
    return log && log->IsWriting();
}

void WriteLog(LogLevel level, const std::string& message) {
    if (LogManager* log = RegisteredLog()) log->Write(level, message);
}

std::string JoinLogItems(std::initializer_list<std::string> items) {
    std::string line;
    // Compares addresses and not texts, so two equal items still get a separator: "a" and "a" give
    // "a  |  a".
    for (const std::string& item : items) line += (&item == items.begin() ? "" : "  |  ") + item;
    return line;
}

std::string FillLogFormat(std::string_view format, std::initializer_list<std::string> items) {
    return StringTools::Format(std::string(format), items);
}

}  // namespace ringside::GameFramework::Debugger
