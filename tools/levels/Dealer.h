#pragma once

#include "board/levels/LevelLibrary.h"
#include "board/model/BoardData.h"

#include <optional>
#include <string>

namespace zolvane {

struct DealOptions {
    LevelDifficulty difficulty = LevelDifficulty::Medium;
    /// Makes the game an adventure.
    std::optional<LevelObjective> objective;
    /// Adds the ice that the line's shipped bucket asks for.
    bool bucketEffects = false;
};

/// Sets level lines up as the game would, without anything that is drawn afresh at each start and bears on the play.
class Dealer {
public:
    explicit Dealer(const DealOptions& options);

    /// Throws `LevelError`.
    BoardData Deal(const std::string& line) const;

private:
    DealOptions _options;
    /// Only read when its buckets are needed.
    std::optional<LevelLibrary> _library;
};

} // namespace zolvane
