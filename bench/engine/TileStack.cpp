/*
 * Builds a still board of tiles for a benchmark to animate and draw. The constructor puts up a
 * background and a tilted board, then goes through the layers from the bottom up, and AddTile
 * gives each tile its shadows, block and face sprites. The tile pointers it gathers own nothing,
 * so they are good only while the canvas's nodes live.
 */
#include "TileStack.h"

#include "engine/render/AtlasCache.h"
#include "engine/render/DepthSorter.h"
#include "engine/render/Image.h"
#include "engine/render/RoundedBox.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/core.h>

namespace zolvane {

namespace {
/// Columns and rows, from the bottom layer up.
constexpr std::array<Vec2Int, 5> kLayers{{{7, 7}, {6, 7}, {5, 6}, {4, 5}, {3, 3}}};
constexpr float kBoardScale = 0.9f;
constexpr float kTileScale = 66;
// Tied to kTileScale and the box's size: 2.4 by 3.2 by 1.6 times 66 is 158.4 by 211.2 by 105.6,
// which leaves a gap of 2 on each axis before kBoardScale. Higher layers have the more negative z.
constexpr Vec3 kSpacing{160.4f, 213.2f, -107.6f};
constexpr float kSpriteUnitsPerModelUnit = 50;
constexpr MeshRenderer::Materials kMaterials{{
    {Color::Hex(0xfbf4e1), {0.76f, 0.68f, 0.52f}},
    {Color::Hex(0x2cb686), {0.42f, 0.68f, 0.7f}},
}};

void AddSprite(Node& parent, const Sprite& sprite, Vec3 position, float alpha = 1) {
    Node& node = parent.AddChild("Sprite").SetLocalPosition(position);
    node.Add<SpriteRenderer>(sprite, kWhite.WithAlpha(alpha)).spriteUnitsPerUnit = kSpriteUnitsPerModelUnit;
}
} // namespace

TileStack::TileStack(Node& canvas)
    : _atlas(AtlasCache::Current().Load("tiles/tiles_assets_0")),
      _block(RoundedBox{.size{2.4f, 3.2f, 1.6f}, .cornerRadius = 0.34f, .bevel = 0.1f, .seam = 0.12f}.Build()) {
    canvas.AddChild("Background").Stretch().Add<Image>(LoadSprite("backgrounds/background_0", "gameplay_background"));

    Node& board = canvas.AddChild("Board").SetLocalEuler({15, 0, 0});
    board.Add<DepthSorter>();
    for (int layer = 0; const Vec2Int& grid : kLayers) {
        // Centres each layer on the board: seven columns run from -3 to 3, six from -2.5 to 2.5,
        // half a tile off.
        const Vec2 centre = Vec2(grid - 1) / 2.0f;
        for (int row = 0; row < grid.y; ++row)
            for (int column = 0; column < grid.x; ++column)
                AddTile(board, Vec3(Vec2(column, row) - centre, layer) * kSpacing * kBoardScale);
        ++layer;
    }
}

void TileStack::AddTile(Node& board, Vec3 position) {
    Node& tile = board.AddChild("Tile").SetLocalPosition(position).SetLocalScale(kTileScale * kBoardScale);
    AddSprite(tile, _atlas->Get("tile_shadow_soft"), {0.07f, -0.3f, 0.48f}, 0.62f);
    AddSprite(tile, _atlas->Get("tile_shadow_strong"), {0, -0.12f, 0.6f}, 0.5f);

    Node& block = tile.AddChild("Block");
    block.Add<MeshRenderer>(_block, kMaterials);
    AddSprite(block, _atlas->Get("tile_outline"), {0, 0, -0.81f});
    // The size is read before this tile is added, so the first gets 1, the ninth 9 and the tenth 1
    // again.
    AddSprite(block, _atlas->Get(fmt::format("bamboo_0{}", _tiles.size() % 9 + 1)), {0, 0, -0.812f});
    AddSprite(block, _atlas->Get("tile_frame_gold"), {0, 0, -0.814f});
    _tiles.push_back(&tile);
}

} // namespace zolvane
