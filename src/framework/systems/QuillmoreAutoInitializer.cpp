#include "framework/systems/QuillmoreAutoInitializer.h"

#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "framework/analytics/CustomAnalyticsShortcuts.h"
#include "framework/bus/Facade.h"

namespace zolvane {
namespace {

constexpr Seconds kProgressPeriod = 5s;

std::string NewGuid() {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    constexpr std::string_view kVariantDigits = "89ab";
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid)
        if (place == 'x' || place == 'y') {
            const std::string_view digits = place == 'x' ? kHexDigits : kVariantDigits;
            place = digits[RandomRange(0, static_cast<int>(digits.size()))];
        }
    return guid;
}

} // namespace

QuillmoreAutoInitializer::QuillmoreAutoInitializer(AppKillDetection& killDetection) : _killDetection(killDetection) {
    MainInit.Subscribe(*this, [this] { Start(_main); });
    LazyInit.Subscribe(*this, [this] { Start(_lazy); });
}

void QuillmoreAutoInitializer::Start(Run& run) {
    if (std::exchange(run.isStarted, true))
        return;
    run.sequence.Prepare();
    _loadingSequenceId = NewGuid();
    ReportStart();
    run.progressReports = CallPeriodically(*this, kProgressPeriod, [this, &run] { ReportProgress(run); });
    run.sequence.Start([this, &run] { Finish(run); });
}

void QuillmoreAutoInitializer::ReportStart() {
    Parameters parameters = _killDetection.BeginRun();
    parameters.emplace(parameters.begin(), "loading_sequence_id", _loadingSequenceId);
    CustomAnalyticsShortcuts::LogEvent("loading_start", std::move(parameters));
}

void QuillmoreAutoInitializer::ReportProgress(const Run& run) const {
    Parameters parameters = run.sequence.DescribeStates();
    parameters.insert(parameters.begin(),
                      {{"loading_time", LoadingTime()}, {"loading_sequence_id", _loadingSequenceId}});
    CustomAnalyticsShortcuts::LogEvent("loading_progress", std::move(parameters));
}

void QuillmoreAutoInitializer::Finish(Run& run) {
    run.progressReports.Cancel();
    kSystemsLog.Info("{} systems initialized", run.name);
    run.isDone = true;
    run.handled.Invoke();
    Facade::Instance().Notify(run.busEvent);
    CustomAnalyticsShortcuts::LogEvent("loading_end",
                                       {{"loading_sequence_id", _loadingSequenceId}, {"loading_time", LoadingTime()}});
}

} // namespace zolvane
