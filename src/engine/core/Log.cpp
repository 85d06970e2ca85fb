/*
 * Puts a heading before each message, drops what is below the channel's minimum and hands the line
 * to the current LogOutput, or straight to stderr when there is none. LogOutput then counts,
 * prints and notifies. A standard exception on the way is reported on stderr without a Logger, so
 * one failing log call does not set off another.
 */
#include "engine/core/Log.h"

#include "engine/core/Diagnostics.h"

#include <cctype>
#include <cstdio>

namespace zolvane {

namespace {

void Print(const LogEntry& entry) {
    const char* level = entry.severity >= LogSeverity::Error     ? "error: "
                        : entry.severity == LogSeverity::Warning ? "warning: "
                                                                 : "";
    std::fprintf(stderr, "%s%s\n", level, entry.line.c_str());
}

// "Core" alone gives "[CORE] "; "Storage" with the sub-channels "Load, Save" gives "[STORAGE]
// [Load, Save] ".
std::string Heading(std::string_view channel, std::string_view subChannels) {
    std::string upper(channel);
    for (char& letter : upper)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return subChannels.empty() ? fmt::format("[{}] ", upper) : fmt::format("[{}] [{}] ", upper, subChannels);
}

void ReportOwnFailure(const std::exception& failure) {
    std::fprintf(stderr, "error: logging failed: %s\n", failure.what());
}

} // namespace

LogSeverity LogOutput::Minimum(std::string_view channel) const {
    const auto found = _minimums.find(channel);
    return found == _minimums.end() ? _defaultMinimum : found->second;
}

void LogOutput::Write(const LogEntry& entry) {
    // Counted before the listeners run, so ErrorCount already includes the entry they are given,
    // even with the console off.
    if (entry.severity >= LogSeverity::Error)
        ++_errorCount;
    if (_console == Console::Stderr)
        Print(entry);
    OnEntry.Invoke(entry);
}

void Logger::Write(LogSeverity severity, fmt::string_view format, fmt::format_args args) const noexcept {
    try {
        LogOutput* output = LogOutput::Exists() ? &LogOutput::Current() : nullptr;
        if (severity < (output ? output->Minimum(_channel) : LogSeverity::Warning))
            return;
        const LogEntry entry{severity, Heading(_channel, _subChannels) + fmt::vformat(format, args)};
        if (output)
            output->Write(entry);
        else
            Print(entry);
    } catch (const std::exception& failure) {
        ReportOwnFailure(failure);
    }
}

void Logger::Exception(const std::exception& exception, std::string_view message, LogSeverity severity) const noexcept {
    try {
        const std::string type = TypeName(typeid(exception));
        // When a catch block calls this, the throwing frames are already unwound: the trace shows
        // where the exception was logged, not where it was thrown.
        const std::string trace = StackTrace();
        const std::string devMessage = message.empty() ? "" : fmt::format("DevMessage:{} ", message);
        Log(severity, "Exception({}) {}Exception Message:{}\n---\nStackTrace\n{}", type, devMessage, exception.what(),
            trace);
        // Goes out even when the severity is below the channel's minimum and Log has dropped the
        // line.
        if (LogOutput::Exists())
            LogOutput::Current().OnException.Invoke(type, exception.what(), trace);
    } catch (const std::exception& failure) {
        ReportOwnFailure(failure);
    }
}

} // namespace zolvane
