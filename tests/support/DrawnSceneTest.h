/*
 * Lets tests check where a scene draws by reading the vertices of its draw list. RunFrame advances
 * the scene and runtime together, and Draw then collects the geometry of the current state.
 */
#pragma once

#include "engine/render/DrawQueue.h"
#include "engine/render/DynamicTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "support/RuntimeTest.h"

namespace zolvane {

/// A running scene whose drawing is read as geometry, without any pixels.
class DrawnSceneTest : public RuntimeTest {
protected:
    DrawnSceneTest() { scene.Activate(); }

    void RunFrame() override {
        runtime.BeginFrame(kFrameTime);
        scene.Update();
        runtime.Update();
        scene.LateUpdate();
        runtime.EndFrame();
    }

    // The reference comes from `_queue`, which the next call begins anew, so read the list before
    // drawing again.
    const DrawList& Draw() {
        _queue.Begin(scene.GetScreen());
        scene.Draw(_queue);
        return _queue.Finish();
    }

    /// The centre of each quad that is drawn, in canvas units.
    std::vector<Vec2> QuadCentres() {
        const DrawList& list = Draw();
        std::vector<Vec2> centres;
        // A quad takes four vertices in a row, and the first and third are opposite corners, so
        // their mean is the centre even when it is rotated. Canvas units count from the middle of
        // the screen: pixel 300 of 400, at 2 pixels per unit, gives (300 - 200) / 2 = 50.
        for (std::size_t first = 0; first < list.vertices.size(); first += 4) {
            const PixelVertex& corner = list.vertices[first];
            const PixelVertex& opposite = list.vertices[first + 2];
            const Vec2 pixel = Vec2(corner.x + opposite.x, corner.y + opposite.y) / 2.0f;
            centres.push_back((pixel - scene.GetScreen().pixels / 2.0f) / list.pixelsPerCanvasUnit);
        }
        return centres;
    }

    Scene scene{"test", runtime.GameTimeline()};
    const Sprite square{.texture = std::make_shared<DynamicTexture>(Vec2Int(1), PixelFormat::Rgba), .size = {20, 20}};

private:
    DrawQueue _queue;
};

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.5f;
}

} // namespace zolvane
