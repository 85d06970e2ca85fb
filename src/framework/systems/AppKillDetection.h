#pragma once

#include "engine/core/Owner.h"
#include "framework/analytics/Parameter.h"

namespace zolvane {

class Application;
class Preferences;

/// Notes when the application last lost the focus, paused and quit, so that the next run can tell how this one ended.
class AppKillDetection : public Owner {
public:
    AppKillDetection(Application& application, Preferences& preferences);

    /// What the previous run noted, as analytics parameters. That is then forgotten, and this run's notes begin.
    Parameters BeginRun();

private:
    void TakePreviousRun(Parameters& parameters, std::int64_t now);
    void Note(std::string_view event);

    Preferences& _preferences;
    bool _isRecording = false;
};

} // namespace zolvane
