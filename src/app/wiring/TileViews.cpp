/*
 * Connects the board to its tile animations and, once screens are built, to its overlays and tile
 * template. The constructor gives the board manager a pointer to the animations at once. The rest
 * waits in a screen callback, because it needs the board view.
 */
#include "app/wiring/TileViews.h"

#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "app/wiring/Themes.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/tiles/TileEffects.h"
#include "gameplay/tiles/TileHighlightOverlay.h"
#include "gameplay/tiles/TileSelectionOverlay.h"
#include "gameplay/tiles/UIView_Tile.h"

namespace zolvane {

TileViews::TileViews(Framework& framework, Interface& interface, Gameplay& gameplay, Themes& themes)
    : animations(framework.haptics, gameplay.inputs, interface.deactivateHighlight) {
    // The board manager gets the address of a member, so this object must not move while that
    // pointer is in use.
    gameplay.boardManager.peers.tileAnimations = &animations;

    interface.AddScreens([&framework, &gameplay, &themes](Node&) {
        UIView_Board& board = gameplay.boardManager.BoardView();
        Node& overlays = board.TilesContainer().AddChild("Overlays");
        overlays.Add<TileSelectionOverlay>(gameplay.boardManager, gameplay.selectedTileId);

        // Braced initializers run from left to right, so the effects are added before the
        // highlight overlay, and both after the selection overlay.
        const UIView_Tile::References references{.boardManager = gameplay.boardManager,
                                                 .inputsHandler = gameplay.inputs,
                                                 .themesHandler = themes.handler,
                                                 .hapticSystem = framework.haptics,
                                                 .selectedTileIdVariable = gameplay.selectedTileId,
                                                 .highlightFreeTilesVariable = gameplay.highlightFreeTiles,
                                                 .effects = overlays.Add<TileEffects>(),
                                                 .highlightOverlay = overlays.Add<TileHighlightOverlay>()};
        // The lambda takes its own copy, because the local struct is gone once the callback
        // returns. The overlays were added above, outside the lambda, so making a tile does not
        // add more of them.
        board.SetTileTemplate([references](Node& container) -> UIView_Tile& {
            return container.AddChild("Tile").Add<UIView_Tile>(references);
        });
    });
}

} // namespace zolvane
