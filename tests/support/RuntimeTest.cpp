/*
 * Starts each test at the same time with the same seed, and advances time frame by frame. Log
 * entries are kept from construction on, so Logged can filter them at any point.
 */
#include "support/RuntimeTest.h"

#include <cmath>

namespace zolvane {

namespace {
constexpr DateTime kStart = std::chrono::sys_days(std::chrono::year(2026) / 3 / 20) + 12h;
constexpr std::uint32_t kSeed = 1;
} // namespace

RuntimeTest::RuntimeTest() : runtime(kStart, kSeed) {
    log.OnEntry.Subscribe(owner, [this](const LogEntry& entry) { _entries.push_back(entry); });
}

RuntimeTest::~RuntimeTest() = default;

void RuntimeTest::RunFrame() {
    runtime.BeginFrame(kFrameTime);
    runtime.Update();
    runtime.EndFrame();
}

void RuntimeTest::RunFrames(int count) {
    // RunFrame is virtual, so this and RunFor also drive whatever a derived fixture adds.
    for (int i = 0; i < count; ++i)
        RunFrame();
}

void RuntimeTest::RunFor(Seconds duration) {
    // Rounds because a quotient such as 89.999 would otherwise be cut to 89 frames, where 1.5 s
    // needs 90.
    RunFrames(static_cast<int>(std::lround(duration / kFrameTime)));
}

std::vector<std::string> RuntimeTest::Logged(LogSeverity minimum) const {
    std::vector<std::string> lines;
    for (const LogEntry& entry : _entries)
        if (entry.severity >= minimum)
            lines.push_back(entry.line);
    return lines;
}

} // namespace zolvane
