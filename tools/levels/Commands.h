#pragma once

#include "board/design/Dealer.h"

/// What the tool does. Each command returns the exit status.
namespace zolvane::LevelCommands {

struct DealOptions {
    DealKind kind;
    /// Adds the ice that the line's shipped bucket asks for.
    bool bucketEffects = false;
};

struct SeedsOptions {
    int jobs = 1;
    int tries = 300;
    bool servedOnly = false;
};

int Deal(const DealOptions& options);
int Measure(const DealOptions& options, int depth);
int Seeds(const SeedsOptions& options);
int Served();
int Verify(int starts);

} // namespace zolvane::LevelCommands
