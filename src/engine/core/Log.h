#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Signal.h"

#include <fmt/core.h>

#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace zolvane {

enum class LogSeverity { Debug, Info, Notice, Warning, Error, Critical, Alert, Emergency };

struct LogEntry {
    LogSeverity severity;
    std::string line;
};

/// Where log lines end up, and which of them are wanted. While none exists, warnings and errors go to stderr.
class LogOutput : public Ambient<LogOutput> {
public:
    enum class Console { Off, Stderr };

    explicit LogOutput(Console console = Console::Stderr) : _console(console) {}

    void SetMinimum(LogSeverity severity) { _defaultMinimum = severity; }
    void SetMinimum(std::string_view channel, LogSeverity severity) { _minimums[std::string(channel)] = severity; }
    LogSeverity Minimum(std::string_view channel) const;

    void Write(const LogEntry& entry);
    /// Entries of severity Error or worse so far.
    int ErrorCount() const { return _errorCount; }

    Signal<const LogEntry&> OnEntry;
    /// For the crash reporter: the exception's type, its message and the stack trace.
    Signal<const std::string&, const std::string&, const std::string&> OnException;

private:
    Console _console;
    LogSeverity _defaultMinimum = LogSeverity::Info;
    std::map<std::string, LogSeverity, std::less<>> _minimums;
    int _errorCount = 0;
};

/// A named channel: `constexpr Logger kLog{"Storage"};`. Messages are formatted only when they are let through, and
/// logging never throws. Main thread only.
class Logger {
public:
    /// Several sub-channels are given joined by ", ".
    constexpr explicit Logger(std::string_view channel, std::string_view subChannels = {})
        : _channel(channel), _subChannels(subChannels) {}

    template <typename... Args>
    void Log(LogSeverity severity, fmt::format_string<Args...> format, Args&&... args) const {
        Write(severity, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogSeverity::Debug, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogSeverity::Info, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogSeverity::Warning, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogSeverity::Error, format, fmt::make_format_args(args...));
    }

    /// Logs the exception with a stack trace and passes it on to the crash reporter.
    void Exception(const std::exception& exception, std::string_view message = {},
                   LogSeverity severity = LogSeverity::Error) const noexcept;

    /// Runs the job; if it throws, logs that and carries on.
    template <typename Job>
    void Guard(Job&& job) const noexcept {
        try {
            job();
        } catch (const std::exception& exception) {
            Exception(exception);
        }
    }

private:
    void Write(LogSeverity severity, fmt::string_view format, fmt::format_args args) const noexcept;

    std::string_view _channel;
    std::string_view _subChannels;
};

inline constexpr Logger kCoreLog{"Core"};

} // namespace zolvane
