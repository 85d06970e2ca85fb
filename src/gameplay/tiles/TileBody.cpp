/*
 * Builds the node tree of a tile and fills it with pictures. Build makes the blank parts, Dress
 * sets the sprites that a theme's tiles share, and ShowFace and PlaceShadow set what differs from
 * tile to tile. The sprites stay as they are when the theme changes, until Dress is called again.
 * The shadows and the ice hang on the tile's node, so they do not turn over with the block.
 */
#include "gameplay/tiles/TileBody.h"

#include "engine/render/RoundedBox.h"
#include "gameplay/themes/ThemesHandler.h"

namespace zolvane {

namespace {

// Half of kTileBlockSize.z. The front is at negative z, so the face at -0.805 lies 0.005 in front
// of the block.
constexpr float kHalfThickness = 0.8f;
// Layers are 1.63 apart. Between the face and the badge there is room for a plane for each tile set.
constexpr float kFaceDepth = -0.805f;
constexpr float kBadgeDepth = -0.821f;
constexpr Vec3 kIcePosition{0, -0.21f, -0.825f};
constexpr Vec3 kSecondShadowPosition{0.01f, -0.12f, 0.6f};
/// Within the soft shadow's node, so x is up and y is left.
constexpr Vec3 kShadowArtPosition{-0.27f, -0.08f, 0};
constexpr Vec3 kShadowArtScale{1.16f, 0.85f, 1};

// Both meshes are built on the first call and then shared by all tiles.
const std::shared_ptr<const Mesh>& BlockMesh(TileBody::Detail detail) {
    static const RoundedBox box{.size = kTileBlockSize, .cornerRadius = 0.34f, .bevel = 0.1f, .seam = 0.12f};
    static const auto board = box.Build();
    static const auto closeUp = RoundedBox{box.size, box.cornerRadius, box.bevel, 0.04f, 8}.Build();
    return detail == TileBody::Detail::CloseUp ? closeUp : board;
}

SpriteRenderer& AddSoftShadow(Node& shadow) {
    Node& art = shadow.AddChild("Art").SetLocalPosition(kShadowArtPosition).SetLocalScale(kShadowArtScale);
    // Undoes the parent's turn, so that the picture stands upright.
    return AddTileArt(art.SetLocalEuler(-TileBody::kShadowEuler), TileBody::kShadowOpacity);
}

SpriteRenderer& AddOutline(Node& block) {
    // The pivot turns y into depth and scales it by 0.8, so the outline's y of 1 puts it at z -0.8
    // and -1 at 0.8. The outline's own turn and its scale of 1.25 cancel both for the picture.
    Node& pivot = block.AddChild("OutlinePivot").SetLocalEuler({-90, 0, 0}).SetLocalScale(kHalfThickness);
    Node& outline = pivot.AddChild("Outline").SetLocalPosition({0, 1, 0});
    return AddTileArt(outline.SetLocalEuler({90, 0, 0}).SetLocalScale(1 / kHalfThickness));
}

SpriteRenderer& AddDecal(Node& block, std::string name, float depth) {
    Node& node = block.AddChild(std::move(name)).SetLocalPosition({0, 0, depth});
    // A decal behind the block is turned round to face backwards; being one-sided, it does not
    // show from the front.
    SpriteRenderer& decal = AddTileArt(node.SetLocalEuler({0, depth > 0 ? 180 : 0, 0}));
    decal.oneSided = true;
    return decal;
}

} // namespace

SpriteRenderer& AddTileArt(Node& node, float alpha) {
    auto& art = node.Add<SpriteRenderer>(Sprite(), kWhite.WithAlpha(alpha));
    art.spriteUnitsPerUnit = kTileArtUnitsPerUnit;
    return art;
}

TileBody TileBody::Build(Node& node, Detail detail) {
    Node& shadow = node.AddChild("Shadow").SetLocalEuler(kShadowEuler);
    Node& secondShadow = node.AddChild("SecondShadow").SetLocalPosition(kSecondShadowPosition);
    Node& block = node.AddChild("Block");
    const TileBody body{.block = block,
                        .shadow = shadow,
                        .mainView = block.Add<MeshRenderer>(BlockMesh(detail)),
                        .shadowView = AddSoftShadow(shadow),
                        .secondShadowView = AddTileArt(secondShadow, kSecondShadowOpacity),
                        .outlineView = AddOutline(block),
                        .faceView = AddDecal(block, "Face", kFaceDepth),
                        .badgeView = AddDecal(block, "Badge", kBadgeDepth),
                        .backView = AddDecal(block, "Back", -kFaceDepth),
                        .freezeView = AddTileArt(node.AddChild("Ice").SetLocalPosition(kIcePosition))};
    body.PlaceShadow(kDefaultShadows);
    return body;
}

void TileBody::Dress(const ThemesHandler& themes) const {
    shadowView.sprite = themes.GetTileShadowSprite(true);
    secondShadowView.sprite = themes.GetTileShadowSprite(false);
    outlineView.sprite = themes.GetTileOutlineSprite();
    backView.sprite = themes.GetSpriteFromActiveAtlas("tile_back");
}

void TileBody::ShowFace(const Sprite& sprite, float share) const {
    faceView.sprite = sprite;
    if (sprite) {
        // The larger ratio wins, so the whole picture fits. At a share of 1, 240 x 160 gives 100
        // and 50; with 100 it is drawn 2.4 x 1.6. The share must be above zero.
        const Vec2 unitsPerUnit = sprite.size / (Vec2(kTileBlockSize) * share);
        faceView.spriteUnitsPerUnit = std::max(unitsPerUnit.x, unitsPerUnit.y);
    }
}

void TileBody::PlaceShadow(const TileShadow& placing) const {
    // The node lies on its side, so the first size is the height and the second the width.
    shadow.SetLocalPosition(placing.ShadowPosition).SetLocalScale(Vec3(placing.ShadowSize, 0));
}

} // namespace zolvane
