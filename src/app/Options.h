#pragma once

#include "app/DeploymentSettings.h"
#include "engine/EngineOptions.h"

#include <optional>
#include <span>

namespace zolvane {

/// How one run of the game is set up.
struct Options {
    EngineOptions engine;
    DeploymentSettings settings;
};

enum class Program { Game, Driver };

/// Reads a command line, the program's own name first. Gives nothing once it has answered `--help` or `--version`.
/// Throws `StartupError` on a bad argument.
std::optional<Options> ParseOptions(Program program, std::span<const char* const> arguments);

/// The whole of a `main`: runs the body with the parsed options, and turns any failure into one line on stderr and a
/// non-zero exit status.
int RunProgram(Program program, std::span<const char* const> arguments, void (*body)(const Options&));

} // namespace zolvane
