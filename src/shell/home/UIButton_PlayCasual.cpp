/*
 * Shows how hard the level after the player's current one is and, on a press, runs the way into
 * the game as one coroutine: analytics, haptics, the portal's transition, then the start of play.
 * While the button is active, a change of the player's level redraws it through ReloadView. The
 * running press lives in _press, which both blocks a second press and lets Deactivated cancel a
 * transition that is still under way.
 */
#include "shell/home/UIButton_PlayCasual.h"

#include "board/levels/LevelsReader.h"
#include "engine/tween/Sequence.h"
#include "framework/device/HapticSystem.h"
#include "framework/look/Buttons.h"
#include "framework/look/Pictures.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UIText_CurrentLevel.h"
#include "framework/util/MathExtensions.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/input/InputsHandler.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/home/UIAnimation_PortalTransition.h"
#include "shell/home/landscape/Landscape.h"

#include <cstdint>

namespace zolvane {

UIButton_PlayCasual::UIButton_PlayCasual(Node& node, std::string source, Parts parts, const References& references)
    : UIBehaviour_Component(node), _source(std::move(source)), _parts(std::move(parts)), _references(references) {}

void UIButton_PlayCasual::Activated() {
    UIBehaviour_Component::Activated();
    _references.playerLevelVariable.Subscribe(this, &UIButton_PlayCasual::ReloadView);
    // The level may have changed while the button was inactive and not subscribed, so the view is
    // drawn once without waiting for a change.
    ReloadView();
}

void UIButton_PlayCasual::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _references.playerLevelVariable.Unsubscribe(this, &UIButton_PlayCasual::ReloadView);
    // Another screen has taken over while the portal was opening.
    _press.Cancel();
}

void UIButton_PlayCasual::OnButtonClicked() {
    if (!_press.IsRunning())
        _press = Play();
}

const UIButton_PlayCasual::Look& UIButton_PlayCasual::LookOfNextLevel() const {
    // The sum is made in 64 bits, so a stored 2147483647 does not overflow before it is brought
    // back into the range of int. A stored 14 looks up level 15.
    const int levelToPlay = SaturateToInt(std::int64_t{_references.playerLevelVariable.Value()} + 1);
    switch (_references.levelsReader.GetLevelDifficultyLabel(levelToPlay)) {
    case LevelDifficulty::Hard:
        return _parts.hardLevel;
    case LevelDifficulty::VeryHard:
        return _parts.veryHardLevel;
    default:
        return _parts.defaultLevel;
    }
}

void UIButton_PlayCasual::ReloadView() {
    const Look& look = LookOfNextLevel();
    _parts.backgroundView.sprite = look.background;
    // The pill lies round the pivot in every picture, so it stays put when a plaque is added above it.
    _parts.backgroundView.SetNativeSize().GetNode().SetPivot(look.background.pivot).SetAnchoredPosition({});
    // Only the outline follows the difficulty. The size is read back from the label, so the one
    // chosen in AddPlayButton survives every reload.
    _parts.levelTextView.SetStyle(styles::Title(_parts.levelTextView.Style().size, look.textOutline));
    _parts.difficultyTextView.Say(look.difficulty);
}

Task<> UIButton_PlayCasual::Play() {
    _references.analyticsHandler.SendFtueLevelEvent("tap_level_");
    _references.hapticSystem.Play(HapticPreset::MediumImpact);
    if (_parts.portal) {
        // The hold ends with this block, so input is free again before the game starts, and a flow
        // without a portal takes no hold.
        const auto hold = _references.inputsHandler.Hold("portal_transition");
        co_await _parts.portal->PlayTransitionAnimation();
    }
    // From here on, the closing of this screen is this flow's own doing and must not end it.
    _press = {};
    _references.gameplayManager.PlayProgression(_source);
    if (_parts.portal)
        _parts.portal->HandOver();
}

Node& AddPlayButton(Node& parent, Vec2 position, UIAnimation_PortalTransition& portal,
                    const UIButton_PlayCasual::References& references) {
    GameButton& button = AddButton(parent, kNextControl, position, {700, 190});
    Node& face = button.Face();
    Image& background = AddPicture(face, HomeSprite("play_default"));
    // One round takes 4.4 seconds: 3.5 of waiting, then 0.9 in which the shine runs to 1.
    Sequence(background)
        .AppendInterval(3.5s)
        .Append(Tween::Field(background, background.shine, 1, 900ms).SetEase(Ease::InOutSine))
        .SetLoops(kForever);
    Label& level = AddLabel(face, {}, {0, 2}, {470, 130}, styles::Title(92));
    // This component is given the label and the level, while ReloadView restyles the same label
    // without touching its words.
    face.Add<UIText_CurrentLevel>(level, references.playerLevelVariable, UIText_CurrentLevel::Options{true, 0});

    // The component keeps a copy of these parts, but the views in them are references, so the
    // labels and the picture must live as long as it does.
    const UIButton_PlayCasual::Parts parts{
        .backgroundView = background,
        .levelTextView = level,
        .difficultyTextView = AddLabel(face, {}, {0, 98}, {290, 56}, styles::Title(40)),
        .defaultLevel = {HomeSprite("play_default"), Color::Hex(0x0c624e), ""},
        .hardLevel = {HomeSprite("play_hard"), Color::Hex(0x7d1c18), "hard"},
        .veryHardLevel = {HomeSprite("play_very_hard"), Color::Hex(0x38206e), "very_hard"},
        .portal = &portal,
    };
    auto& view = button.GetNode().Add<UIButton_PlayCasual>("home", parts, references);
    button.OnClick.Subscribe(&view, &UIButton_PlayCasual::OnButtonClicked);
    return button.GetNode();
}

} // namespace zolvane
