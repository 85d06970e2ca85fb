#pragma once

#include "app/drive/Driver.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <optional>

namespace zolvane {

/// A fixture that plays the real game in this process, without pixels, on a fresh data directory.
class GameTest : public testing::Test {
protected:
    GameTest() {
        options.engine.dataDirectory = folder.Path() / "data";
        options.engine.now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 20) + 12h;
        options.engine.randomSeed = 1;
        options.engine.console = LogOutput::Console::Off;
    }

    /// Starts the game with the options as they stand. One that is running is killed first.
    void Start() { driver.emplace(options); }

    /// Quits properly, and starts again at the same time of day.
    void Restart() {
        options.engine.now = Clock::Current().UtcNow();
        driver->Quit();
        Start();
    }

    Engine& GetEngine() { return driver->GetGame().engine; }

    TempDir folder;
    Options options;
    std::optional<Driver> driver;
};

} // namespace zolvane
