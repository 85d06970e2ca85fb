#pragma once

#include "board/tiles/TileEnums.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <optional>

namespace zolvane {

class BoardManager;
class Image;
class Label;
class ThemesHandler;
class TileData;

/// One counter of an adventure's objective bar: the objective tiles of one kind that are still in play, or of all
/// kinds when it counts no kind of its own.
class UIView_AdventureProgressTile final : public UIBehaviour_Component {
public:
    struct Sprites {
        Sprite regularTile;
        Sprite adventureTile;
        Sprite fireworkTile;
        Sprite frozenTile;
        Sprite flippedTile;
    };

    struct Parts {
        Node& view;
        Image& tileView;
        Image& iconView;
        Label& tileCounter;
        Node& checkmarkView;
    };

    UIView_AdventureProgressTile(Node& node, Parts parts, Sprites sprites, BoardManager& boardManager,
                                 ThemesHandler& themesHandler);

    /// `tile` is none for a counter of all objective tiles.
    void Initialize(const TileData* tile, bool available);
    void ReloadView();
    void ReloadTileFace();

    void Activated() override;
    void Deactivated() override;

private:
    /// What it counts, which outlives the tile it was taken from.
    struct Kind {
        TileType type;
        int value;
        int tileId;
        int dataId;
    };

    Parts _parts;
    Sprites _sprites;
    BoardManager& _boardManager;
    ThemesHandler& _themesHandler;
    std::optional<Kind> _tileData;
    bool _isAvailable = false;
};

} // namespace zolvane
