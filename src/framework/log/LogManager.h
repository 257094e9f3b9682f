#pragma once

#include "engine/core/Delegate.h"
#include "framework/log/Log.h"
#include "framework/module/GameFrameModule.h"

namespace ringside::GameFramework::Debugger {

enum class LogType { Error, Assert, Warning, Log, Exception };

LogLevel GetLoggerLevel(LogType type);

/// Numbers and colours the debug lines and prints them. It is silent unless its debug switch is on.
class LogManager final : public GameFrameModule {
public:
    /// Hears every line that is written, with its colour tags.
    using LogCallBack = Delegate<void(const std::string& line, LogType type)>;

    static constexpr std::size_t logMaxLenght = 2000;

    /// The debug switch starts as the Runtime's.
    LogManager();

    int Priority() const override { return ModulePriority::DebuggerPriority; }
    void Start() override;
    void Update(float, float) override {}
    void Shutdown() override;

    void SetIsDebugLog(bool on) { isDebugLog = on; }
    bool IsWriting() const { return isInit && isDebugLog; }

    void Write(LogLevel level, const std::string& message);
    void Log(const std::string& msg) { Write(LogLevel::LOG, msg); }
    void LogWarning(const std::string& msg) { Write(LogLevel::WARNNING, msg); }
    void LogError(const std::string& msg) { Write(LogLevel::ERROR, msg); }

    void RegisterLogCallBack(LogCallBack callBack) { m_lineWritten.Add(std::move(callBack)); }
    void UnRegisterLogCallBack(const LogCallBack& callBack) { m_lineWritten.Remove(callBack); }

    /// `mat` inside a colour tag; unchanged when either is empty.
    static std::string GetColorStr(const std::string& color, const std::string& mat);

private:
    int nowLogCount = 0;
    bool isInit = false;
    bool isDebugLog;
    Event<const std::string&, LogType> m_lineWritten;
};

}  // namespace ringside::GameFramework::Debugger
