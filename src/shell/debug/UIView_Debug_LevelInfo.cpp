/*
 * Builds a row of five labels and writes facts about the current board into them. The view listens
 * to the board manager only between activation and deactivation, and rewrites all five texts on
 * each reported change. It keeps no copy of the board data.
 */
#include "shell/debug/UIView_Debug_LevelInfo.h"

#include "board/tiles/GameData.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "framework/look/Label.h"
#include "gameplay/board/BoardManager.h"

#include <fmt/format.h>

namespace zolvane {

namespace {

constexpr Vec2 kCellSize{190, 140};
/// Small enough that "Tiles Scheme" keeps to one line, like the other headings.
constexpr float kCellTextSize = 30;

} // namespace

void UIView_Debug_LevelInfo::Activated() {
    UIBehaviour_Component::Activated();
    _boardManager.SubscribeDataChanged(this, &UIView_Debug_LevelInfo::ReloadView);
    // Changes made while the view was inactive went unheard, so the texts are filled here without
    // waiting for the next one.
    ReloadView();
}

void UIView_Debug_LevelInfo::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _boardManager.UnsubscribeDataChanged(this, &UIView_Debug_LevelInfo::ReloadView);
}

void UIView_Debug_LevelInfo::ReloadView() {
    const BoardData& board = _boardManager.GetBoardData();
    _views.levelIdView.SetText("Level ID\n" + board.Id);
    _views.seedView.SetText(fmt::format("Seed\n{0}", board.Seed));
    _views.tilesSchemeView.SetText(fmt::format("Tiles Scheme\n{0}", board.TilesScheme));
    _views.difficultyView.SetText(fmt::format("Difficulty\n{0}", GameData::NameOf(board.Difficulty)));
    _views.tilesView.SetText(fmt::format("Tiles\n{0}", board.TileCount()));
}

UIView_Debug_LevelInfo& AddDebugLevelInfo(Node& parent, const BoardManager& boardManager) {
    std::array<Text*, 5> cells{};
    // Taking 2 from the index centres the row on x = 0: with a width of 190 the labels stand at
    // -380, -190, 0, 190 and 380. The order matters, since the cells are handed to `Views` by
    // position.
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = &AddLabel(parent, {}, {(static_cast<float>(i) - 2) * kCellSize.x, 0}, kCellSize,
                             styles::Body(kCellTextSize));
    return parent.Add<UIView_Debug_LevelInfo>(
        UIView_Debug_LevelInfo::Views{*cells[0], *cells[1], *cells[2], *cells[3], *cells[4]}, boardManager);
}

} // namespace zolvane
