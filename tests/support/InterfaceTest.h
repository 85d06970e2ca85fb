#pragma once

#include "engine/scene/Scene.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Input.h"
#include "support/RuntimeTest.h"

namespace zolvane {

/// A game scene with an overlay scene in front of it, fonts, and fingers that are placed in canvas units.
class InterfaceTest : public RuntimeTest {
protected:
    InterfaceTest();

    void RunFrame() override;

    Vec2 ToPixel(Vec2 canvasPosition) const;
    /// Each runs one frame.
    void Down(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Up(Vec2 position, int finger = 0);
    void Tap(Vec2 position);
    /// Fails the test if no tap would reach a control of that name.
    void TapControl(std::string_view name);
    std::vector<std::string> ControlNames() const;

    Typesetter typesetter;
    Scene scene{"Game", runtime.GameTimeline()};
    Scene overlay{"Overlay", runtime.OverlayTimeline()};
    Input input{[this] { return std::vector{&scene, &overlay}; }};
    Node& canvas = scene.CanvasRoot();
};

} // namespace zolvane
