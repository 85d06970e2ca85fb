#pragma once

#include "board/model/BoardData.h"

#include <string>
#include <string_view>

namespace zolvane {

/// The text form of a board, which players' saves hold: keys and their order never change.
struct SavedBoard {
    static std::string Serialize(const BoardData& board);
    /// Throws `RecordError` if the text is no board, or one that the rules could not have led to. The blockers of the
    /// tiles on the board are rebuilt from their cells.
    static BoardData Deserialize(std::string_view text);
};

} // namespace zolvane
