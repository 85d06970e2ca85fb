#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace zolvane {

/// A fixture with a virtual clock, a fixed random seed and a captured log.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// One frame of 1/60 s. Fixtures with more to drive add it here.
    virtual void RunFrame();
    void RunFrames(int count);
    void RunFor(Seconds duration);

    /// The lines logged so far at the given severity or worse.
    std::vector<std::string> Logged(LogSeverity minimum = LogSeverity::Error) const;

    LogOutput log{LogOutput::Console::Off};
    Runtime runtime;
    /// For the flows, tweens and listeners that a test starts itself.
    Owner owner;

private:
    std::vector<LogEntry> _entries;
};

} // namespace zolvane
