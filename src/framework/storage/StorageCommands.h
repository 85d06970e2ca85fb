/*
 * Lets code ask for the current level over the bus, without holding the storage system.
 */
#pragma once

#include "framework/bus/Command.h"

namespace zolvane {

struct StorageCommands {
    static constexpr Command<StorageCommands, int()> GetCurrentLevel{"GetCurrentLevel"};
};

} // namespace zolvane
