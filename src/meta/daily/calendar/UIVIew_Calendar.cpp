/*
 * Shows the month of the handler's current date and turns taps into changes of that date or the
 * start of a game. No month is stored here: the title, arrows, cells and play button are all
 * derived from the current date in `ReloadView`. A win arrives through `OnLevelCompletedCallback`
 * and plays as a timed sequence kept in `_completion`. `Deactivated` may cancel that sequence
 * halfway, so `Activated` restores the views it changes before showing anything.
 */
#include "meta/daily/calendar/UIVIew_Calendar.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/device/HapticSystem.h"
#include "framework/look/Buttons.h"
#include "framework/ui/UIState.h"
#include "framework/variables/ScopedProcess.h"
#include "meta/daily/calendar/UIView_CalendarDay.h"

namespace zolvane {

namespace {

constexpr std::chrono::months kOneMonth{1};
constexpr float kFutureDayAlpha = 0.5f;
constexpr Seconds kRewardsOfferDelay = 300ms;
constexpr Seconds kTickPause = 500ms;
constexpr Seconds kTickFlightTime = 1s;
// Has to agree with the 0.85 in the screen builder's `kDayTickSide`, or the tick would jump in
// size when the cell's own tick replaces it.
constexpr float kTickLandingScale = 0.85f;
constexpr Seconds kSelectionReturnDelay = 1s;
constexpr Seconds kSelectionReturnTime = 330ms;

} // namespace

// `_parts` is declared before `_originalProgressIconPosition`, so it is already filled when the
// tick's resting place is read from it. The parameter `parts` has been moved from by then.
UIVIew_Calendar::UIVIew_Calendar(Node& node, Parts parts, const References& references)
    : UIView_SelectedDate(node, references.handler), _parts(std::move(parts)), _references(references),
      _originalProgressIconPosition(_parts.progressIconView.LocalPosition()) {
    _parts.previousMonthButton.OnClick.Subscribe(this, &UIVIew_Calendar::PreviousMonthButtonClicked);
    _parts.nextMonthButton.OnClick.Subscribe(this, &UIVIew_Calendar::NextMonthButtonClicked);
    _parts.playButton.OnClick.Subscribe(this, &UIVIew_Calendar::PlayButtonClicked);
    // The task is kept so that `Deactivated` can cancel it.
    _handler.OnLevelCompletedCallback.Subscribe(*this,
                                                [this](CalendarDate date) { _completion = OnLevelCompleted(date); });
}

// The date is chosen and the leftovers of an earlier win are cleared before the base class
// activates, so it starts from the right day.
void UIVIew_Calendar::Activated() {
    _handler.SetCurrentDate(_handler.LatestUncompletedDate(CurrentDate()));
    ResetCompletionViews();
    UIView_SelectedDate::Activated();
    if (_handler.HasRewards())
        _rewardsOffer = CallDelayed(*this, kRewardsOfferDelay, [this] { _handler.RewardsState().Activate(); });
}

void UIVIew_Calendar::Deactivated() {
    UIView_SelectedDate::Deactivated();
    _rewardsOffer.Cancel();
    _completion.Cancel();
}

void UIVIew_Calendar::ReloadView() {
    _parts.currentDateText.Say(Wording::Verbatim(dates::FullMonthText(CurrentDate())));
    ReloadDays();
    // The arrows stop at the month of `StartDate` and at today's month, which keeps paging within
    // the months that have challenges.
    _parts.previousMonthButton.SetInteractable(SelectedMonth() > dates::MonthOf(DailyChallengeHandler::StartDate));
    _parts.nextMonthButton.SetInteractable(SelectedMonth() < dates::MonthOf(dates::Today()));
    _parts.playButton.GetNode().SetActive(!_handler.IsCompleted(CurrentDate()));
}

void UIVIew_Calendar::ReloadDays() {
    // Subtracting weekdays wraps round and gives 0 to 6 days. A month starting on a Monday needs
    // no empty cells, on a Thursday 3, on a Sunday 6.
    const auto emptyCells = (std::chrono::weekday(SelectedMonth() / 1) - std::chrono::Monday).count();
    for (int i = 0; i < std::ssize(_parts.leadingCells); ++i)
        _parts.leadingCells[i]->SetActive(i < emptyCells);

    const CalendarDate today = dates::Today();
    for (int i = 0; i < std::ssize(_parts.dateViews); ++i) {
        UIView_CalendarDay& cell = *_parts.dateViews[i];
        // Past the end of the month this is a date that doesn't exist, such as 31 April, so
        // `exists` is checked before each use of it.
        const CalendarDate date = SelectedMonth() / (i + 1);
        const bool exists = i < CountOfDaysInMonth();
        // A cell past the month's end turns transparent but stays in the grid; a day still to come
        // is dimmed. Neither takes taps.
        cell.SetVisibility(!exists ? 0 : date > today ? kFutureDayAlpha : 1);
        cell.SetInteractable(exists && date <= today);
        if (exists)
            cell.SetDate(date);
    }
}

void UIVIew_Calendar::NextMonthButtonClicked() {
    // Selects the last day of the next month, but never one after today. If today is 20 April,
    // going on from March gives the earlier of 30 and 20 April, the 20th.
    _handler.SetCurrentDate(std::min(dates::LastDayOf(SelectedMonth() + kOneMonth), dates::Today()));
}

void UIVIew_Calendar::PreviousMonthButtonClicked() {
    // The last day of an earlier month is normally past already; the cap only matters when the
    // selected date is ahead of the device's clock.
    _handler.SetCurrentDate(std::min(dates::LastDayOf(SelectedMonth() - kOneMonth), dates::Today()));
}

void UIVIew_Calendar::PlayButtonClicked() {
    _references.hapticSystem.Play(HapticPreset::MediumImpact);
    _handler.StartGame(CurrentDate());
}

// Looks only at the day number, so the date has to belong to the month on show. Day 1 is at index
// 0.
UIView_CalendarDay& UIVIew_Calendar::CellOf(CalendarDate date) const {
    return *_parts.dateViews.at(dates::DayNumber(date) - 1);
}

Task<> UIVIew_Calendar::OnLevelCompleted(CalendarDate date) {
    // The clock was set back during the level, and another month is on show.
    if (dates::MonthOf(date) != SelectedMonth())
        co_return;
    UIView_CalendarDay& cell = CellOf(date);
    CellOf(CurrentDate()).SetSelectionVisibility(false);
    CanvasGroup& play = _parts.playButtonCanvasGroup;
    // An invisible button would still take taps, so raycasts are turned off along with the alpha.
    play.blocksRaycasts = false;
    play.alpha = 0;
    {
        // Only until the tick lands: the play button comes back later, and may be tapped as soon as it shows.
        const ScopedProcess hold(_references.inputBlocker, "CalendarLevelCompleted");
        // Shows the day's number until the flying tick arrives and `LandIcon` ticks the cell.
        cell.SetComplete(false);
        Node& icon = _parts.progressIconView.SetActive(true);
        _parts.progressView.GetNode().SetActive(true);
        _parts.progressView.alpha = 1;
        co_await Delay(kTickPause);

        // Not awaited: the view fades in 0.5 s while the tick is on its 1 s flight, so the
        // calendar is uncovered before the landing.
        Tween::Fade(_parts.progressView, 0, kTickPause).OnComplete([this] {
            _parts.progressView.GetNode().SetActive(false);
        });
        Tween::Move(icon, cell.GetNode().WorldPosition(), kTickFlightTime);
        Tween::Scale(icon, kTickLandingScale, kTickFlightTime);
        _progressIconAudioData.Play();
        co_await Delay(kTickFlightTime);
        LandIcon(cell);
    }
    co_await Delay(kSelectionReturnDelay);

    // The current date is read again, because input is no longer held during the last wait and
    // another day may have been selected.
    CellOf(CurrentDate()).SetSelectionVisibility(true, kSelectionReturnTime);
    play.blocksRaycasts = true;
    Tween::Fade(play, 1, kSelectionReturnTime);
}

void UIVIew_Calendar::LandIcon(UIView_CalendarDay& cell) {
    // Sent back to its resting place at full size while hidden, ready for the next win.
    _parts.progressIconView.SetActive(false).SetLocalPosition(_originalProgressIconPosition).SetLocalScale(1);
    cell.SetComplete(true);
    _parts.landingParticles.GetNode().SetWorldPosition(cell.GetNode().WorldPosition());
    _parts.landingParticles.Play();
}

void UIVIew_Calendar::ResetCompletionViews() {
    // The tweens go first, or a running flight or fade could overwrite the positions and states
    // set below.
    Tween::KillAll(_parts.progressView);
    Tween::KillAll(_parts.progressIconView);
    _parts.progressView.GetNode().SetActive(false);
    _parts.progressIconView.SetActive(false).SetLocalPosition(_originalProgressIconPosition).SetLocalScale(1);
    _parts.playButtonCanvasGroup.alpha = 1;
    _parts.playButtonCanvasGroup.blocksRaycasts = true;
}

} // namespace zolvane
