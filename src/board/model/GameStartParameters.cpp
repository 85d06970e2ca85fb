/*
 * Fills a start request either from a game type alone, leaving the level at its defaults, or from
 * a board, whose seed and attempt count are not carried over.
 */
#include "board/model/GameStartParameters.h"

#include "board/model/BoardData.h"

namespace zolvane {

GameStartParameters::GameStartParameters(GameType gameType, std::string source)
    : gameType(gameType), source(std::move(source)) {}

GameStartParameters::GameStartParameters(const BoardData& board, std::string source)
    : gameType(board.GameType), source(std::move(source)), level(board.Level), id(board.Id),
      difficulty(board.Difficulty), objective(board.Objective), tilesCollectionName(board.TilesCollectionName),
      progressionId(board.ProgressionId) {}

} // namespace zolvane
