/*
 * Keeps the calendar's entry on the home screen in step with the config, the player's level and
 * the progress, and answers taps on it. `ReloadView` redraws everything from the handler and
 * remembers nothing itself. It runs on each activation; a change of level or language triggers it
 * only while the button is shown, as the next activation catches up with the rest.
 */
#include "meta/daily/UIButton_DailyChallenge.h"

#include "framework/bus/Facade.h"
#include "framework/device/HapticSystem.h"
#include "framework/localization/Localize.h"
#include "framework/look/Pictures.h"
#include "meta/daily/DailyChallengeHandler.h"
#include "shell/home/HomeScreen.h"

#include <fmt/core.h>

namespace zolvane {

namespace {

constexpr Vec3 kDailyShake{20, 0, 0};
constexpr Seconds kDailyShakeDuration = 500ms;

} // namespace

UIButton_DailyChallenge::UIButton_DailyChallenge(Node& node, const Parts& parts, const References& references)
    : UIBehaviour_Component(node), _parts(parts), _references(references) {
    parts.button.OnClick.Subscribe(this, &UIButton_DailyChallenge::OnButtonClicked);
    references.playerLevelVariable.Subscribe(this, &UIButton_DailyChallenge::ReloadIfShown);
    // The lock text is put together from localized words and shown verbatim, so it has to be
    // rebuilt for a new language.
    Facade::Instance().AddSubscriber(LocalizationEvents::LanguageChanged, *this, [this] { ReloadIfShown(); });
}

void UIButton_DailyChallenge::Activated() {
    UIBehaviour_Component::Activated();
    ReloadView();
}

void UIButton_DailyChallenge::Deactivated() {
    UIBehaviour_Component::Deactivated();
    // Finishes a running shake, so that the face is not left off its place.
    _shake.Complete();
}

void UIButton_DailyChallenge::ReloadIfShown() {
    if (IsActive())
        ReloadView();
}

void UIButton_DailyChallenge::ReloadView() {
    const DailyChallengeHandler& handler = _references.handler;
    GetNode().SetActive(handler.IsActive());

    const bool isUnlocked = handler.IsLevelUnlocked();
    if (isUnlocked)
        _parts.button.Unlock();
    else
        _parts.button.Lock(
            Wording::Verbatim(fmt::format("{0} {1}", Localize("level"), handler.GlobalConfig().unlock_level)));
    // While locked, the progress, the check mark and the alert are all hidden, whatever the save
    // says.
    _parts.completionView.GetNode().SetActive(isUnlocked);
    _parts.completionView.GetLabel().Say(Wording::Verbatim(handler.GetCurrentMonthProgress()));

    const bool isDone = handler.IsCompleted(dates::Today());
    _parts.badgeDoneView.SetActive(isUnlocked && isDone);
    // The alert goes once the calendar has been opened this UTC day, even if the level was not
    // played; a win replaces it with the check mark.
    if (isUnlocked && !isDone && handler.HasNewChallenge())
        _parts.button.GetBadge().ShowAlert();
    else
        _parts.button.GetBadge().Hide();
}

void UIButton_DailyChallenge::OnButtonClicked() {
    _references.hapticSystem.Play(HapticPreset::MediumImpact);
    if (_references.handler.IsLevelUnlocked()) {
        _references.handler.ShowMainState();
        return;
    }
    // A punch ends where it began.
    _shake.Complete();
    _shake = Tween::PunchPosition(_parts.button.Face(), kDailyShake, kDailyShakeDuration);
}

// The tag and the check mark are children of the button's face, so they shake along with it.
void AddDailyChallengeButton(HomeScreen& home, const UIButton_DailyChallenge::References& references) {
    EntryButton& button = home.AddEntry(HomeEntry::Daily, "daily", LoadSprite("ui/daily", "entry"), "daily_challenge");
    const UIButton_DailyChallenge::Parts parts{
        .button = button,
        .completionView = AddTag(button.Face(), {0, -120}, {.height = 42}),
        .badgeDoneView = AddIcon(button.Face(), CommonSprite("check_mark"), {52, 52}, 72).GetNode()};
    button.GetNode().Add<UIButton_DailyChallenge>(parts, references);
}

} // namespace zolvane
