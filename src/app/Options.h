#pragma once

#include "app/DeploymentSettings.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace zolvane {

/// How one run of the game is set up.
struct Options {
    std::filesystem::path dataDirectory;
    DeploymentSettings settings;
    /// Of the window. Without one, it is fitted to the display.
    std::optional<Vec2Int> size;
    /// Where a virtual clock starts, in UTC. Without one, the game runs on the device's clock.
    std::optional<DateTime> now;
    std::optional<std::uint32_t> randomSeed;
};

enum class Program { Game, Driver };

/// Reads a command line, the program's own name first. Gives nothing once it has answered `--help` or `--version`.
/// Throws `StartupError` on a bad argument.
std::optional<Options> ParseOptions(Program program, std::span<const char* const> arguments);

/// The whole of a `main`: runs the body with the parsed options, and turns any failure into one line on stderr and a
/// non-zero exit status.
int RunProgram(Program program, std::span<const char* const> arguments, void (*body)(const Options&));

} // namespace zolvane
