#pragma once

#include "board/design/ServedLevels.h"
#include "board/simulator/SeedSearch.h"

#include <string>

namespace zolvane {

/// Runs the seed search for the open slots of level lines, with each level's ice in place. It only takes a seed whose
/// board can be won by legal taps.
class SeedFiller {
public:
    /// It tries so many seeds for a slot. With `only`, it leaves open the slots that are not served.
    SeedFiller(const LevelLibrary& library, int tries, const ServedLevels* only = nullptr)
        : _library(library), _tries(tries), _only(only) {}

    /// The seeds that the line holds stay. A slot for which nothing was winnable stays open. Throws `LevelError`.
    std::string Fill(const std::string& line) const;

private:
    bool IsWanted(const std::string& id, int slot) const;
    int FindSeed(const std::string& line, DealKind kind) const;
    /// 0 for a board that is of no use to the search.
    static int Measure(const LevelData& level, const SeedSearch& search);

    const LevelLibrary& _library;
    int _tries;
    const ServedLevels* _only;
};

} // namespace zolvane
