/*
 * Runs a game scene and its overlay through whole frames and feeds them touches. Down, Move and Up
 * convert canvas units to pixels through the game scene's camera, hand them to the input and run a
 * frame.
 */
#include "support/InterfaceTest.h"

#include "engine/ui/Inspection.h"

namespace zolvane {

InterfaceTest::InterfaceTest() {
    scene.Activate();
    overlay.Activate();
}

void InterfaceTest::RunFrame() {
    runtime.BeginFrame(kFrameTime);
    // Comes before the scenes update, so that they work with this frame's touches.
    input.Update();
    for (Scene* each : input.Scenes())
        each->Update();
    runtime.Update();
    for (Scene* each : input.Scenes())
        each->LateUpdate();
    runtime.EndFrame();
}

Vec2 InterfaceTest::ToPixel(Vec2 canvasPosition) const {
    return scene.MainCamera().WorldToScreen(canvasPosition / kCanvasUnitsPerWorldUnit, scene.GetScreen());
}

void InterfaceTest::Down(Vec2 position, int finger) {
    input.TouchDown(finger, ToPixel(position));
    RunFrame();
}

void InterfaceTest::Move(Vec2 position, int finger) {
    input.TouchMove(finger, ToPixel(position));
    RunFrame();
}

void InterfaceTest::Up(Vec2 position, int finger) {
    input.TouchUp(finger, ToPixel(position));
    RunFrame();
}

void InterfaceTest::Tap(Vec2 position) {
    Down(position);
    Up(position);
}

// Takes the first control of that name. Its position goes to the input as it is, without ToPixel,
// and both touch events are queued before any frame runs, unlike in Tap.
void InterfaceTest::TapControl(std::string_view name) {
    const auto controls = ListControls(input.Scenes());
    const auto control = std::ranges::find(controls, name, &ReachableControl::name);
    ASSERT_NE(control, controls.end()) << "No tap reaches " << name;
    input.TouchDown(0, control->position);
    input.TouchUp(0, control->position);
    RunFrames(2);
}

std::vector<std::string> InterfaceTest::ControlNames() const {
    std::vector<std::string> names;
    for (const ReachableControl& control : ListControls(input.Scenes()))
        names.push_back(control.name);
    return names;
}

} // namespace zolvane
