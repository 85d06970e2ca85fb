/*
 * Shows the garden's state on a button and opens the garden when it is pressed.
 * AddHarmonyGroveButton builds the views and hands them to the component, which fills them in
 * ReloadView each time it is activated, and while it is active also when the player's level or the
 * attribution data changes. IsUnlocked decides both which view is shown and whether a press opens
 * the garden or shakes the button.
 */
#include "meta/grove/entry/UIButton_HarmonyGrove.h"

#include "engine/render/Image.h"
#include "framework/conditions/Condition_IsFirstGame.h"
#include "framework/device/HapticSystem.h"
#include "framework/look/Buttons.h"
#include "framework/look/Pictures.h"
#include "framework/look/ProgressBar.h"
#include "framework/look/TextStyles.h"
#include "meta/grove/GroveSprites.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "shell/helpers/AttributionChanges.h"

namespace zolvane {

namespace {
constexpr Vec3 kLockedShake{20, 0, 0};
constexpr Seconds kLockedShakeDuration = 500ms;
} // namespace

UIButton_HarmonyGrove::UIButton_HarmonyGrove(Node& node, const References& references, const Parts& parts)
    : UIBehaviour_Component(node), _references(references), _parts(parts), _originalPosition(node.LocalPosition()) {
    // A hidden button can skip the change, because Activated reloads the view anyway.
    const auto reloadIfShown = [this] {
        if (IsActive())
            ReloadView();
    };
    references.playerLevelVariable.Subscribe(*this, reloadIfShown);
    SubscribeToAttributionChanges(references.attributionDataVariable, *this, reloadIfShown);
}

void UIButton_HarmonyGrove::Activated() {
    UIBehaviour_Component::Activated();
    ReloadView();
}

void UIButton_HarmonyGrove::Deactivated() {
    UIBehaviour_Component::Deactivated();
    // Otherwise a button hidden in the middle of a shake could come back out of place.
    StopShaking();
}

// At the level value 0 the button stays locked while the first-game condition holds, even if the
// configured level has been reached.
bool UIButton_HarmonyGrove::IsUnlocked() const {
    return _references.harmonyGroveHandler.IsLevelIconUnlocked() &&
           (_references.playerLevelVariable.Value() > 0 || !_references.conditionIsFirstGame.IsValid());
}

void UIButton_HarmonyGrove::ReloadView() {
    const HarmonyGroveHandler& grove = _references.harmonyGroveHandler;
    GetNode().SetActive(grove.IsActive());
    _parts.harmonyUnlockedView.SetActive(IsUnlocked());
    _parts.harmonyLockedView.SetActive(!IsUnlocked());

    // With no current expansion the title falls back to the garden's general name, and the
    // percentage below is 100.
    const HarmonyGroveHandler::Expansion* current = grove.CurrentExpansion();
    _parts.titleTextView.Say(current ? ExpansionNameKey(current->id) : "harmony_grove");
    // The level shown is at least 1, even if the configuration says 0 or less.
    _parts.lockedTitleTextView.Say({"level_number", {std::max(grove.GlobalConfig().unlock_level_icon, 1)}});
    const int percent = grove.CompletionPercent();
    _parts.completionTextView.Say(Wording::Verbatim(std::to_string(percent) + "%"));
    // The bar takes the same rounded number as the text, so the two agree: 40% sets it to 0.4.
    _parts.completionBarView.SetValue(static_cast<float>(percent) / 100);
}

void UIButton_HarmonyGrove::OnButtonClicked() {
    _references.hapticSystem.Play(HapticPreset::MediumImpact);
    if (IsUnlocked()) {
        _references.harmonyGroveHandler.ShowHarmonyGrove(true, false);
    } else {
        // Ends an earlier shake first, so that quick presses do not add up and each shake starts
        // from the original position.
        StopShaking();
        Tween::PunchPosition(GetNode(), kLockedShake, kLockedShakeDuration);
    }
}

// Killing a tween leaves the node wherever it had got to, so the position is put back by hand. It
// ends the node's other tweens too.
void UIButton_HarmonyGrove::StopShaking() {
    Tween::KillAll(GetNode());
    GetNode().SetLocalPosition(_originalPosition);
}

void AddHarmonyGroveButton(Node& place, const UIButton_HarmonyGrove::References& references) {
    constexpr Vec2 kEmblemPosition{-205, 0};
    GameButton& button = AddButton(place, "grove", {}, place.Size());
    AddPicture(button.Face(), GroveSprite("home_plate"), {20, 0});

    // ReloadView shows one of these two nodes and hides the other. The title sits on the face
    // itself, so it stays in both states, while the completion goes away with the unlocked node.
    Node& unlocked = button.Face().AddChild("Unlocked");
    AddPicture(unlocked, GroveSprite("emblem"), kEmblemPosition);
    Node& locked = button.Face().AddChild("Locked");
    SetFaded(AddPicture(locked, GroveSprite("emblem"), kEmblemPosition), true);
    Node& padlock = AddIcon(locked, CommonSprite("round_jade"), kEmblemPosition + Vec2(46, -44), 104).GetNode();
    AddGlyph(padlock, "icon_lock", {0, 2}, 50);

    auto& view = button.GetNode().Add<UIButton_HarmonyGrove>(
        references,
        UIButton_HarmonyGrove::Parts{
            .harmonyUnlockedView = unlocked,
            .harmonyLockedView = locked,
            .lockedTitleTextView = AddLabel(locked, {}, {66, -25}, {340, 46}, styles::OneLine(styles::Caption(36))),
            .titleTextView = AddLabel(button.Face(), {}, {66, 22}, {350, 54}, styles::OneLine(styles::Body(42))),
            .completionTextView =
                AddLabel(unlocked, {}, {196, -25}, {96, 46}, styles::OneLine(styles::Body(36, palette::kVermilion))),
            .completionBarView = AddProgressBar(unlocked, {18, -26}, {246, 28}),
        });
    button.OnClick.Subscribe(&view, &UIButton_HarmonyGrove::OnButtonClicked);
}

} // namespace zolvane
