#include "framework/look/Toggles.h"

#include "engine/ui/ToggleGroup.h"
#include "framework/look/Label.h"
#include "framework/look/Pictures.h"
#include "framework/look/Sounds.h"

namespace zolvane {
namespace {

constexpr Vec2 kSwitchSize{148, 80};
constexpr float kSwitchReach = 20;
constexpr float kKnobTravel = 34;
constexpr Seconds kKnobTime = 120ms;

constexpr float kTabHeight = 96;
constexpr float kTabGap = 16;
constexpr float kTabShadowMargin = 8;

/// Follows the toggle by looking at it, since one that is set by code may tell no listener.
class SwitchLook final : public Component {
public:
    SwitchLook(Node& node, const Toggle& toggle, Image& lit, Node& knob)
        : Component(node), _toggle(toggle), _lit(lit), _knob(knob) {}

protected:
    void OnEnable() override { _slides = false; }

    void Update(Seconds deltaTime) override { _step = deltaTime / kKnobTime; }

    void LateUpdate() override {
        // It opens with its screen already in place.
        const float step = std::exchange(_slides, true) ? _step : 1;
        _share = Clamp01(_share + (_toggle.IsOn() ? step : -step));
        _lit.color.a = _share;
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

Node& AddTabFace(Toggle& tab, std::string_view sprite, const Wording& text, const TextStyle& style) {
    Node& face = tab.Face().AddChild(std::string(sprite)).Stretch();
    AddBacking(face, CommonSprite(sprite), kTabShadowMargin);
    AddLabel(face, text, {0, 2}, face.Size() - Vec2(40, 20), styles::OneLine(style));
    return face;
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

std::vector<Toggle*> AddTabs(Node& parent, Vec2 position, float width, const std::vector<TabOptions>& tabs) {
    Node& row = parent.AddChild("Tabs", position, {width, kTabHeight});
    auto& group = row.Add<ToggleGroup>();
    const float pitch = (width + kTabGap) / static_cast<float>(tabs.size());
    float x = (pitch - kTabGap - width) / 2;

    std::vector<Toggle*> toggles;
    for (const TabOptions& options : tabs) {
        Toggle& tab = AddToggle(row, options.control, {x, 0}, {pitch - kTabGap, kTabHeight}, toggles.empty());
        tab.SetViews(&AddTabFace(tab, "tab_active", options.text, styles::Light(44, palette::kJadeShade)),
                     &AddTabFace(tab, "tab_inactive", options.text, styles::Body(44)));
        tab.SetGroup(group);
        toggles.push_back(&tab);
        x += pitch;
    }
    return toggles;
}

} // namespace zolvane
