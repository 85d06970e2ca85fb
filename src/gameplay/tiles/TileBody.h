#pragma once

#include "board/tiles/TileShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace zolvane {

class ThemesHandler;

/// In model units. A tile's node scales them to the canvas: by 45 in the tank, by about 60 on the board.
inline const Vec3 kTileBlockSize{2.4f, 3.2f, 1.6f};
/// Tile art is drawn at 120 x 160 to the face.
inline constexpr float kTileArtUnitsPerUnit = 50;
/// Just in front of all that a tile shows, and still behind the layer above.
inline constexpr float kTileEffectsDepth = -0.9f;
/// What tiles of every theme share.
inline constexpr const char* kTileEffectsAtlas = "tiles/effects";
/// Of a tile that lies on the board.
inline const TileShadow kDefaultShadows{{0, 0.03f, 0.48f}, {1.2f, 0.9f}};

/// The pictures that make up a tile, on the board or anywhere else. They need a `DepthSorter` above them.
struct TileBody {
    static constexpr float kShadowOpacity = 0.62f;
    static constexpr float kSecondShadowOpacity = 0.5f;
    /// The soft shadow's node lies on its side.
    static inline const Vec3 kShadowEuler{0, 0, 90};

    enum class Detail {
        Board,
        /// For a tile that is shown at a scale of 100 or more.
        CloseUp,
    };

    /// Below that node, blank and face up.
    static TileBody Build(Node& node, Detail detail = Detail::Board);

    /// The shadows, the outline and the back, which all tiles of a theme share.
    void Dress(const ThemesHandler& themes) const;
    /// As large as fits that share of the face.
    void ShowFace(const Sprite& sprite, float share = 1) const;
    void PlaceShadow(const TileShadow& placing) const;

    /// Carries the face, badge, outline and back, and turns over with them.
    Node& block;
    Node& shadow;
    MeshRenderer& mainView;
    SpriteRenderer& shadowView;
    SpriteRenderer& secondShadowView;
    /// Its local y is 1 on the face and -1 on the back.
    SpriteRenderer& outlineView;
    SpriteRenderer& faceView;
    SpriteRenderer& badgeView;
    SpriteRenderer& backView;
    SpriteRenderer& freezeView;
};

/// Adds a picture that is drawn at the size of tile art.
SpriteRenderer& AddTileArt(Node& node, float alpha = 1);

} // namespace zolvane
