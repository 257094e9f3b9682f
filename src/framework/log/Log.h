#pragma once

#include "engine/core/Namespaces.h"
#include "engine/core/NumberText.h"

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <type_traits>

namespace ringside::GameFramework::Debugger {

enum class LogLevel { ERROR = 1, WARNNING = 2, LOG = 3 };

/// Whether a line would be written now. Asking never brings the framework up.
bool IsLogging();
void WriteLog(LogLevel level, const std::string& message);

std::string JoinLogItems(std::initializer_list<std::string> items);
std::string FillLogFormat(std::string_view format, std::initializer_list<std::string> items);

template <class T>
std::string LogText(const T& item) {
    if constexpr (std::is_same_v<T, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return GeneralText(item);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int>(item));
    } else {
        return fmt::format("{}", item);
    }
}

}  // namespace ringside::GameFramework::Debugger

// Debug lines. They cost next to nothing unless the game runs with --debug, and may be written at any time.
namespace ringside::GameFramework::Util {

/// The items' texts with "  |  " between them.
template <class... Items>
std::string Obj2String(const Items&... msg) {
    return JoinLogItems({LogText(msg)...});
}

template <class... Items>
void Log(const Items&... msg) {
    if (IsLogging()) WriteLog(LogLevel::LOG, Obj2String(msg...));
}

template <class... Items>
void LogWarning(const Items&... msg) {
    if (IsLogging()) WriteLog(LogLevel::WARNNING, Obj2String(msg...));
}

template <class... Items>
void LogError(const Items&... msg) {
    if (IsLogging()) WriteLog(LogLevel::ERROR, Obj2String(msg...));
}

/// Logs `format` with the items in place of "{0}", "{1}" and so on.
template <class... Items>
void LogForMat(std::string_view format, const Items&... args) {
    if (IsLogging()) WriteLog(LogLevel::LOG, FillLogFormat(format, {LogText(args)...}));
}

}  // namespace ringside::GameFramework::Util
