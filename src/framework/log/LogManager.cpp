/*
 * Turns debug messages into numbered, coloured lines, for stderr and for the registered callbacks.
 * Start trims the log file in the data folder and restarts the numbering. Write passes messages on
 * only between Start and Shutdown and while the debug switch is on.
 */
#include "framework/log/LogManager.h"

#include "engine/core/Runtime.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace ringside::GameFramework::Debugger {
namespace {

constexpr char kLogFile[] = "/LocalFile/Log/DebugLog.txt";

struct LineStyle {
    LogType type;
    const char* color;
    int terminalColor;
};

LineStyle StyleOf(LogLevel level) {
    switch (level) {
        case LogLevel::ERROR: return {LogType::Error, "red", 31};
        case LogLevel::WARNNING: return {LogType::Warning, "yellow", 33};
        default: return {LogType::Log, "green", 32};
    }
}

// A missing file reads as no lines, so the early return also avoids creating one. With 2500 lines
// and a count of 2000, copying starts at index 500.
void KeepLastLines(const std::string& path, std::size_t count) {
    std::vector<std::string> lines;
    std::ifstream input(path);
    for (std::string line; std::getline(input, line);) lines.push_back(line);
    if (lines.size() <= count) return;

    // Opening for output empties the file, so this has to come after all lines are in memory.
    std::ofstream output(path);
    for (std::size_t i = lines.size() - count; i < lines.size(); ++i) output << lines[i] << '\n';
}

}  // namespace

LogLevel GetLoggerLevel(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception: return LogLevel::ERROR;
        case LogType::Warning: return LogLevel::WARNNING;
        default: return LogLevel::LOG;
    }
}

LogManager::LogManager() : isDebugLog(Runtime::Current().Settings().debug) {}

void LogManager::Start() {
    if (isInit) return;
    nowLogCount = 0;
    KeepLastLines(Runtime::Current().Settings().dataFolder + kLogFile, logMaxLenght);
    isInit = true;
}

void LogManager::Shutdown() {
    isInit = false;
    nowLogCount = 0;
}

void LogManager::Write(LogLevel level, const std::string& message) {
    if (!IsWriting()) return;
    // The number grows only for lines that are written; messages dropped above leave no gaps.
    const std::string line = fmt::format("{}:{}", ++nowLogCount, message);
    const LineStyle style = StyleOf(level);
    if (isatty(STDERR_FILENO)) {
        std::fprintf(stderr, "\033[%dm%s\033[0m\n", style.terminalColor, line.c_str());
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Listeners get rich-text tags whether or not stderr is a terminal.
    m_lineWritten(GetColorStr(style.color, line), style.type);
}

std::string LogManager::GetColorStr(const std::string& color, const std::string& mat) {
    return color.empty() || mat.empty() ? mat : fmt::format("<color={0}>{1}</color>", color, mat);
}

}  // namespace ringside::GameFramework::Debugger
