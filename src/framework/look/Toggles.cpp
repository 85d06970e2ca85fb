/*
 * Builds a switch out of a toggle and three pictures, and animates it from the toggle's state.
 * SwitchLook keeps one share, from 0 for off to 1 for on, and derives both the lit picture's
 * opacity and the knob's place from it. Update measures the step and LateUpdate applies it.
 */
#include "framework/look/Toggles.h"

#include "framework/look/Pictures.h"
#include "framework/look/Sounds.h"

namespace zolvane {
namespace {

constexpr Vec2 kSwitchSize{148, 80};
constexpr float kSwitchReach = 20;
constexpr float kKnobTravel = 34;
constexpr Seconds kKnobTime = 120ms;

/// Follows the toggle by looking at it, since one that is set by code may tell no listener.
class SwitchLook final : public Component {
public:
    SwitchLook(Node& node, const Toggle& toggle, Image& lit, Node& knob)
        : Component(node), _toggle(toggle), _lit(lit), _knob(knob) {}

protected:
    // Makes the first late update after each enabling jump to the toggle's state instead of
    // sliding there.
    void OnEnable() override { _slides = false; }

    // The part of the whole slide that this frame covers: 30 ms of 120 ms is 0.25.
    void Update(Seconds deltaTime) override { _step = deltaTime / kKnobTime; }

    void LateUpdate() override {
        // It opens with its screen already in place.
        const float step = std::exchange(_slides, true) ? _step : 1;
        // A step of 1 reaches either end from anywhere, thanks to the clamp.
        _share = Clamp01(_share + (_toggle.IsOn() ? step : -step));
        _lit.color.a = _share;
        // The knob is eased while the opacity stays linear. A share of 0.25 becomes 0.15625, which
        // puts the knob at -23.375.
        _knob.SetAnchoredPosition({Lerp(-kKnobTravel, kKnobTravel, glm::smoothstep(0.0f, 1.0f, _share)), 0});
    }

private:
    const Toggle& _toggle;
    Image& _lit;
    Node& _knob;
    float _share = 0;
    float _step = 0;
    bool _slides = false;
};

Toggle& AddToggle(Node& parent, const std::string& control, Vec2 position, Vec2 size, bool isOn) {
    auto& toggle = parent.AddChild(control, position, size).Add<Toggle>(control, isOn);
    toggle.OnClick.Subscribe(toggle, [] { PlaySound(kToggleSound); });
    return toggle;
}

} // namespace

Toggle& AddSwitch(Node& parent, std::string control, Vec2 position, bool isOn) {
    Toggle& toggle = AddToggle(parent, control, position, kSwitchSize, isOn);
    toggle.reach = kSwitchReach;
    AddPicture(toggle.Face(), CommonSprite("switch_off"));
    Image& lit = AddPicture(toggle.Face(), CommonSprite("switch_on"));
    toggle.GetNode().Add<SwitchLook>(toggle, lit, AddPicture(toggle.Face(), CommonSprite("switch_knob")).GetNode());
    return toggle;
}

} // namespace zolvane
