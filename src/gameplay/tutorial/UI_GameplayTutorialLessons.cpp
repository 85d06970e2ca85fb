// The part of UI_GameplayTutorial that teaches the first level and the special tiles.
#include "board/tiles/GameData.h"
#include "engine/text/Unicode.h"
#include "framework/variables/ProcessesVariable.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/tank/UIView_Tank.h"
#include "gameplay/tutorial/UI_GameplayTutorial.h"
#include "shell/analytics/AnalyticsHandler.h"

#include <fmt/core.h>

namespace zolvane {

namespace {

constexpr const char* kFlowersLesson = "flowers";
constexpr const char* kSeasonsLesson = "seasons";
constexpr const char* kEffectTilesLesson = "effect_tiles";

constexpr int kLastCountedMove = 3;
constexpr float kTypeLessonPanelY = 970;
constexpr float kEffectLessonPanelY = 1060;
/// Straight towards the eye, on a board that leans.
constexpr Vec3 kLessonLift{0, -270, -1000};
/// As long as the fader takes to go.
constexpr Seconds kTankLoweringDelay = 250ms;

bool HasMovedFirework(const BoardData& board) {
    // A match takes its tiles out of the move log, so the stock is asked as well.
    return std::ranges::any_of(board.StockTiles(), &TileData::IsFireworkEffect) ||
           std::ranges::any_of(board.Moves, [&board](const MoveData& move) {
               return std::ranges::any_of(board.GetTiles(move.IsComposite() ? move.IDs : std::vector{move.ID}),
                                          &TileData::IsFireworkEffect);
           });
}

} // namespace

void UI_GameplayTutorial::ShowLesson() {
    const BoardData& board = _boardManager.GetBoardData();
    // No step may start with the board locked, whatever came before it.
    _references.inputsHandler.RemoveBlockerProcess(InputBlockerId(), ProcessesVariable::kAll);

    if (IsFirstLevel())
        ShowFirstLevelTutorial();
    else if (board.TutorialId == kFlowersLesson)
        ShowTilesTypeTutorial(TileType::Flower);
    else if (board.TutorialId == kSeasonsLesson)
        ShowTilesTypeTutorial(TileType::Season);
    else if (board.TutorialId == kEffectTilesLesson)
        ShowEffectTilesTutorial();
    else
        HidePanel();
}

bool UI_GameplayTutorial::IsFirstLevel() const {
    return _references.playerLevelVariable.Value() == 0 && _boardManager.GetBoardData().IsProgressionGame();
}

bool UI_GameplayTutorial::HasLessonToTeach() const {
    const std::string& id = _boardManager.GetBoardData().TutorialId;
    return !IsFirstLevel() && (id == kFlowersLesson || id == kSeasonsLesson || id == kEffectTilesLesson);
}

std::string UI_GameplayTutorial::InputBlockerId() const {
    const std::string& id = _boardManager.GetBoardData().TutorialId;
    return id.empty() ? "tutorial_input_blocker" : id;
}

void UI_GameplayTutorial::ShowFirstLevelTutorial() {
    const BoardData& board = _boardManager.GetBoardData();
    if (const auto moves = std::ssize(board.Moves); moves >= 1 && moves <= kLastCountedMove)
        _references.analyticsHandler.SendFtueEvent(fmt::format("collected_pair_{0}", moves));
    if (std::ssize(board.StockTiles()) < kMatchSize)
        ShowPanel("tutorial_level1_step1", TopPositionY);
    else
        HidePanel();
}

void UI_GameplayTutorial::ShowTilesTypeTutorial(TileType type) {
    const std::string name = ToLowerCase(GameData::NameOf(type));
    const TileList tiles = TileUtils::Where(_boardManager.GetBoardData().BoardTiles(),
                                            [type](const TileData& tile) { return tile.Type() == type; });
    // The player is to see those tiles match each other in the tank whatever their pictures.
    PresentLesson(tiles, fmt::format("tutorial_{0}s", name), kTypeLessonPanelY, LessonTank::OverFader);
    if (tiles.empty())
        _references.analyticsHandler.SendFtueEvent(fmt::format("collected_all_{0}s", name));
}

void UI_GameplayTutorial::ShowEffectTilesTutorial() {
    const BoardData& board = _boardManager.GetBoardData();
    const TileList frozen = board.FrozenTiles();
    if (frozen.empty() || HasMovedFirework(board)) {
        EndLesson();
        return;
    }

    TileList tiles;
    for (TileData* tile : board.BoardTiles()) {
        if (!tile->IsFrozen() && BoardData::CanMatchTiles(*tile, *frozen.front()))
            tile->SetInteractable(true);
        if (tile->IsFrozen() || tile->IsInteractable()) {
            tile->SetTutorial(true);
            tiles.push_back(tile);
        }
    }
    const bool showsFirework = std::ranges::any_of(tiles, &TileData::IsFireworkEffect);
    PresentLesson(tiles, showsFirework ? "tutorial_firework_tiles" : "tutorial_frozen_tiles", kEffectLessonPanelY,
                  LessonTank::UnderFader);
}

void UI_GameplayTutorial::PresentLesson(const TileList& tiles, const std::string& key, float panelY, LessonTank tank) {
    const BoardData& board = _boardManager.GetBoardData();
    // The fader covers every way out, so it is only ever up over a board on which the player can act.
    if (board.IsTankFull() || std::ranges::none_of(tiles, &TileData::IsInteractable)) {
        EndLesson();
        return;
    }

    for (TileData* tile : board.BoardTiles())
        tile->SetClickable(false);
    for (TileData* tile : tiles) {
        tile->SetClickable(true);
        tile->SetTileOffset(kLessonLift, 0s);
    }
    SetTutorialOverlay(tiles, true);
    if (tank == LessonTank::OverFader)
        SetTankCanvasState(true);
    ShowPanel(key, panelY);
    ShowFader({.objectsToHighlight = {&_parts.view}, .addGraphicRaycasterFader = true, .overrideOldHighlight = true});
}

void UI_GameplayTutorial::EndLesson() {
    BoardData& board = _boardManager.GetBoardData();
    for (TileData* tile : board.Tiles()) {
        tile->SetClickable(true);
        tile->SetTutorial(false);
    }
    // Putting a tile down also puts it on its cell, so those that have left the board are left alone.
    for (const TileData* tile : board.BoardTiles())
        tile->SetTileOffset(Vec3(0), 0s);
    board.CheckInteractableTiles();
    HideFader();
    HidePanel();
    SetTankCanvasState(false, kTankLoweringDelay);
    board.TutorialId.clear();
    _boardManager.SaveBoard();
}

// The next step comes with the next match. With no match on its way and nothing left to tap, it would never come.
bool UI_GameplayTutorial::IsLessonAtDeadEnd() const {
    const BoardData& board = _boardManager.GetBoardData();
    const auto canBeTaken = [](const TileData* tile) { return tile->IsClickable() && tile->IsInteractable(); };
    return _isFaderShown && std::ranges::none_of(_parts.tankView.Tiles(), &TileData::IsInStock) &&
           (board.IsTankFull() || std::ranges::none_of(board.BoardTiles(), canBeTaken));
}

} // namespace zolvane
