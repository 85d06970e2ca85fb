#pragma once

#include "meta/daily/UIView_SelectedDate.h"

namespace zolvane {

class Image;
class ProgressBar;

/// The trophy of the selected month, and how far it is from being earned.
class UIVIew_DailyChallengeTrophy final : public UIView_SelectedDate {
public:
    struct Parts {
        Image& trophyView;
        ProgressBar& progressView;
        /// The light round a trophy that has been earned.
        Node& earnedView;
    };

    UIVIew_DailyChallengeTrophy(Node& node, const Parts& parts, DailyChallengeHandler& handler)
        : UIView_SelectedDate(node, handler), _parts(parts) {}

    void ReloadView() override;

private:
    Parts _parts;
};

} // namespace zolvane
