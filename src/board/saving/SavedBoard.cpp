/*
 * Turns a board into JSON and back by way of two forms, which add the tiles to the plain record
 * and name each saved field. Serialize copies the board into a form and writes it. Deserialize
 * reads a form, has BoardInvariants check it, and only then builds a board, so a text that breaks
 * a rule ends in an exception and not in a half-filled board.
 */
#include "board/saving/SavedBoard.h"

#include "board/saving/BoardInvariants.h"
#include "engine/storage/Record.h"

namespace zolvane {

namespace {

struct TileForm : TileState {
    /// Written one level deep, and never read.
    std::vector<TileForm> topBlockers;

    // One list serves both reading and writing. The names are the keys in existing saves, so
    // renaming one would cut those saves off from its value, while the C++ members can be renamed
    // freely.
    void Fields(Archive& archive) {
        archive.Field("_id", id);
        archive.Field("_value", value);
        archive.Field("_type", type);
        archive.Field("_tileEffect", effect);
        archive.Field("_x", cell.x);
        archive.Field("_y", cell.y);
        archive.Field("_layer", cell.z);
        archive.Field("_location", location);
        archive.Field("_tankPosition", tankPosition);
        archive.Field("_isFaceUp", isFaceUp);
        archive.Field("_isInteractable", isInteractable);
        archive.Field("_isClickable", isClickable);
        archive.Field("_isAdventure", isAdventure);
        archive.Field("_isSelected", isSelected);
        archive.Field("_isHighlighted", isHighlighted);
        archive.Field("_isForcedClick", isForcedClick);
        archive.Field("_isMerged", isMerged);
        archive.Field("_topFree", topFree);
        archive.Field("_leftFree", leftFree);
        archive.Field("_rightFree", rightFree);
        archive.Field("_freezeValue", freezeValue);
        if (!archive.IsReading())
            archive.Field("TopBlockers", topBlockers);
    }
};

// BoardRecord leaves the tiles out, so they are added here to make one object of the whole save.
struct BoardForm : BoardRecord {
    std::vector<TileForm> tiles;

    void Fields(Archive& archive) {
        archive.Field("Id", Id);
        archive.Field("Seed", Seed);
        archive.Field("Level", Level);
        archive.Field("GameType", GameType);
        archive.Field("Difficulty", Difficulty);
        archive.Field("Objective", Objective);
        archive.Field("TutorialId", TutorialId);
        archive.Field("Attempt", Attempt);
        archive.Field("Tiles", tiles);
        archive.Field("MaxTilesInTank", MaxTilesInTank);
        archive.Field("ProgressionId", ProgressionId);
        archive.Field("TilesScheme", TilesScheme);
        archive.Field("TilesCollectionName", TilesCollectionName);
        archive.Field("TilesSets", TilesSets);
        archive.Field("Moves", Moves);
        archive.Field("WinnableMoves", WinnableMoves);
        archive.Field("GridSize", GridSize);
        archive.Field("GameStarted", GameStarted);
        archive.Field("GameCanceled", GameCanceled);
        archive.Field("GameRestored", GameRestored);
        archive.Field("RewardsClaimed", RewardsClaimed);
        archive.Field("ForceHighlightFreeTile", ForceHighlightFreeTile);
        archive.Field("PowerUpsUsage", PowerUpsUsage);
        archive.Field("StuckTotal", StuckTotal);
        archive.Field("TimeSpent", TimeSpent);
        archive.Field("GameSaveTimestamp", GameSaveTimestamp);
        // Only a board saved in the middle of a flow has any, and every other keeps the form it always had.
        if (archive.IsReading() || !Pending.IsEmpty())
            archive.Field("PendingEffects", Pending);
    }
};

} // namespace

std::string SavedBoard::Serialize(const BoardData& board) {
    BoardForm form{static_cast<const BoardRecord&>(board)};
    form.tiles.reserve(board.Tiles().size());
    for (const TileData* tile : board.Tiles()) {
        TileForm& saved = form.tiles.emplace_back(TileForm{tile->State()});
        // A blocker is saved with its state alone. If tile 1 lies under 2 and 2 under 3, the entry
        // of tile 1 holds 2 with an empty list, and 3 appears in tile 2's own entry.
        for (const TileData* blocker : tile->TopBlockers())
            saved.topBlockers.push_back({blocker->State()});
    }
    return ToJson(form);
}

BoardData SavedBoard::Deserialize(std::string_view text) {
    BoardForm form = FromJson<BoardForm>(text);
    // Copying into TileState drops the blocker lists and leaves the plain states that both the
    // check and the new tiles are made from.
    const std::vector<TileState> states(form.tiles.begin(), form.tiles.end());
    // Has to come before any tile is built: BoardTileStore uses tile ids as indexes, so an id that
    // is not its tile's index would reach the wrong element or none.
    BoardInvariants::Check(form, states);

    BoardData board;
    // Moves only the record part; the tiles go in separately on the next line, from the states
    // copied earlier.
    static_cast<BoardRecord&>(board) = std::move(form);
    board.ReplaceTiles(std::vector<TileData>(states.begin(), states.end()));
    // Works on the tiles of the board, so it has to follow ReplaceTiles.
    board.CheckInteractableTiles();
    // Older saves kept the marks of a bomb, which would refuse hints and bombs until its tiles were gone.
    board.DropPassingMarks();
    return board;
}

} // namespace zolvane
