/*
 * Gives rendering tests a small active scene, ways to fill its canvas with simple shapes, and
 * Draw, which passes the scene through a renderer and returns the finished list. The scene and
 * canvas are shared by all helpers, so shapes added one after another overlap in tree order unless
 * placed apart.
 */
#pragma once

#include "engine/render/DynamicTexture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/RoundedBox.h"
#include "engine/scene/Scene.h"
#include "support/RuntimeTest.h"

namespace zolvane {

/// A scene whose window is a tenth of the canvas.
class RenderTest : public RuntimeTest {
protected:
    static constexpr Screen kScreen{{108, 234}};

    // Components are enabled only in an active scene.
    RenderTest() { scene.Activate(); }

    /// 400 x 400 canvas units, in vertical stripes of those colours.
    static Sprite Stripes(const std::vector<Color>& colors) {
        // Wide stripes leave room to sample a colour well away from the seams. Four colours make a
        // texture of 128 x 1.
        constexpr int kStripeTexels = 32;
        std::vector<std::uint8_t> row;
        for (const Color& color : colors) {
            const PackedColor texel = Pack(color);
            for (int i = 0; i < kStripeTexels; ++i)
                row.insert(row.end(), {texel.r, texel.g, texel.b, texel.a});
        }
        const Vec2Int size(colors.size() * kStripeTexels, 1);
        auto texture = std::make_shared<DynamicTexture>(size, PixelFormat::Rgba);
        texture->Write({}, size, row);
        // v runs downwards, so the bottom left corner has v = 1.
        return {.texture = texture, .uvBottomLeft{0, 1}, .uvTopRight{1, 0}, .size{400, 400}};
    }

    /// 400 x 400 x 200 canvas units, with no shading.
    static MeshRenderer& AddBlock(Node& parent, Vec3 position, const Color& front, const Color& back) {
        // The box is 1 x 1 x 0.5, so this scale gives it its full size.
        Node& node = parent.AddChild("Block").SetLocalPosition(position).SetLocalScale(400);
        return node.Add<MeshRenderer>(RoundedBox{.size{1, 1, 0.5f}}.Build(),
                                      MeshRenderer::Materials{{{front, kWhite}, {back, kWhite}}});
    }

    Node& AddSquare(Vec2 position = {}) { return canvas.AddChild("Square", position, {400, 400}); }

    const DrawList& Draw(Renderer& renderer) {
        scene.Draw(renderer.BeginFrame(scene.GetScreen()));
        return renderer.EndFrame();
    }

    Scene scene{"Test", runtime.GameTimeline(), kScreen};
    Node& canvas = scene.CanvasRoot();
};

} // namespace zolvane
