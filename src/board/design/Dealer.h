#pragma once

#include "board/levels/LevelData.h"
#include "board/levels/LevelLibrary.h"
#include "board/model/BoardData.h"

#include <string>

namespace zolvane {

/// One way of playing a level line. It picks the seed.
struct DealKind {
    LevelDifficulty difficulty = LevelDifficulty::Medium;
    /// Any but `unknown` makes the game an adventure.
    LevelObjective objective = LevelObjective::unknown;

    int SeedSlot() const { return LevelData::SeedSlot(difficulty, objective); }
    auto operator<=>(const DealKind&) const = default;
};

/// Sets level lines up as the game would, without anything that is drawn afresh at each start and bears on the play.
namespace Dealer {

/// With a library, the level gets the ice that its bucket asks for. Throws `LevelError`.
LevelData Read(const std::string& line, DealKind kind, const LevelLibrary* library);
/// Throws `LevelError`.
BoardData Deal(const LevelData& level);
/// Without flowers and seasons. Groups that draw two of those match each other, which makes that deal an easier one.
BoardData DealStrictly(LevelData level);

} // namespace Dealer

} // namespace zolvane
