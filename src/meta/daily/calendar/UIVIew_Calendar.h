#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/audio/AudioData.h"
#include "meta/daily/UIView_SelectedDate.h"

namespace zolvane {

class Button;
class CanvasGroup;
class HapticSystem;
class Label;
class ParticleEmitter;
class ProcessesVariable;
class RoundButton;
class UIView_CalendarDay;

/// The month of the selected date, with the buttons that leaf through the months and play a day.
class UIVIew_Calendar final : public UIView_SelectedDate {
public:
    struct Parts {
        /// The empty cells before the first day, which bring it under its weekday.
        std::vector<Node*> leadingCells;
        /// From day 1.
        std::vector<UIView_CalendarDay*> dateViews;
        Label& currentDateText;
        RoundButton& previousMonthButton;
        RoundButton& nextMonthButton;
        Button& playButton;
        CanvasGroup& playButtonCanvasGroup;
        /// Covers the screen when a day has just been won.
        CanvasGroup& progressView;
        Node& progressIconView;
        ParticleEmitter& landingParticles;
    };

    struct References {
        DailyChallengeHandler& handler;
        ProcessesVariable& inputBlocker;
        const HapticSystem& hapticSystem;
    };

    UIVIew_Calendar(Node& node, Parts parts, const References& references);

    void Activated() override;
    void Deactivated() override;
    void ReloadView() override;

    void NextMonthButtonClicked();
    void PreviousMonthButtonClicked();
    void PlayButtonClicked();

private:
    CalendarDate CurrentDate() const { return _handler.CurrentDate(); }
    CalendarMonth SelectedMonth() const { return dates::MonthOf(CurrentDate()); }
    int CountOfDaysInMonth() const { return dates::DaysIn(SelectedMonth()); }
    UIView_CalendarDay& CellOf(CalendarDate date) const;

    void ReloadDays();
    Task<> OnLevelCompleted(CalendarDate date);
    void LandIcon(UIView_CalendarDay& cell);
    void ResetCompletionViews();

    Parts _parts;
    References _references;
    AudioData _progressIconAudioData{"daily_progress"};
    Vec3 _originalProgressIconPosition;
    Task<> _rewardsOffer;
    Task<> _completion;
};

} // namespace zolvane
