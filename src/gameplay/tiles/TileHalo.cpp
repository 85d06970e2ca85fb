/*
 * Builds a glow with glints under one node that can be moved from tile to tile. The CanvasGroup
 * sits on that node, above both.
 */
#include "gameplay/tiles/TileHalo.h"

#include "engine/scene/CanvasGroup.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "gameplay/tiles/TileBody.h"
#include "gameplay/tiles/TileParticles.h"

namespace zolvane {

namespace {

/// The halo goes round the block's lower side too.
constexpr Vec3 kGlowPosition{0, -0.22f, kTileEffectsDepth};

} // namespace

TileHalo TileHalo::Build(Node& parent) {
    Node& node = parent.AddChild("Halo");
    SpriteRenderer& glow = AddTileArt(node.AddChild("Glow").SetLocalPosition(kGlowPosition));
    glow.sprite = LoadSprite(kTileEffectsAtlas, "halo");
    ParticleEmitter& glints = AddParticles(node, {}, TileParticles::Glints());
    // At -1.8, in front of the glow at -0.9.
    glints.GetNode().SetLocalPosition({0, 0, 2 * kTileEffectsDepth});
    return {node, node.Add<CanvasGroup>(), glow, glints};
}

void TileHalo::AttachTo(Node& parent) const {
    node.SetParent(parent, Node::Keep::Local);
    // Clears what Keep::Local carried over, so the halo sits squarely on its new parent.
    node.SetLocalPosition({}).SetLocalEuler({}).SetLocalScale(1);
}

} // namespace zolvane
