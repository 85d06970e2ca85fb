#include "framework/systems/AppKillDetection.h"

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/util/DateTimeExtensions.h"

#include <fmt/core.h>

#include <charconv>

namespace zolvane {
namespace {

constexpr std::string_view kFocusLost = "focus_lost";
constexpr std::string_view kPause = "pause";
constexpr std::string_view kQuit = "quit";

std::string StorageKeyOf(std::string_view event) {
    return fmt::format("{0}_{1}", "AppKillDetection.Timestamp", event);
}

std::int64_t Now() {
    return DateTimeExtensions::ToTimestamp(Clock::Current().UtcNow());
}

} // namespace

AppKillDetection::AppKillDetection(Application& application, Preferences& preferences) : _preferences(preferences) {
    application.OnFocusChanged.Subscribe(*this, [this](bool hasFocus) {
        if (!hasFocus)
            Note(kFocusLost);
    });
    application.OnPause.Subscribe(*this, [this] { Note(kPause); });
    application.OnQuit.Subscribe(*this, [this] { Note(kQuit); });
}

Parameters AppKillDetection::BeginRun() {
    const std::int64_t now = Now();
    Parameters parameters{{"current_timestamp_utc", now}};
    if (!std::exchange(_isRecording, true))
        TakePreviousRun(parameters, now);
    return parameters;
}

void AppKillDetection::TakePreviousRun(Parameters& parameters, std::int64_t now) {
    for (const std::string_view event : {kFocusLost, kPause, kQuit}) {
        const std::string text = _preferences.GetString(StorageKeyOf(event));
        _preferences.DeleteKey(StorageKeyOf(event));
        std::int64_t timestamp = 0;
        std::from_chars(text.data(), text.data() + text.size(), timestamp);
        if (timestamp <= 0)
            continue;
        parameters.emplace_back(fmt::format("{}_timestamp_utc", event), timestamp);
        parameters.emplace_back(fmt::format("seconds_since_{}", event), now - timestamp);
    }
}

void AppKillDetection::Note(std::string_view event) {
    if (!_isRecording)
        return;
    _preferences.SetString(StorageKeyOf(event), std::to_string(Now()));
    _preferences.Flush();
}

} // namespace zolvane
