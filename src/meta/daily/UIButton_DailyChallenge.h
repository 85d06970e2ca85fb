#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class DailyChallengeHandler;
class EntryButton;
class HapticSystem;
class HomeScreen;
class Tag;

/// The home screen's way into the calendar. It shows the month's progress, and whether today is still to be played.
class UIButton_DailyChallenge final : public UIBehaviour_Component {
public:
    struct Parts {
        EntryButton& button;
        Tag& completionView;
        Node& badgeDoneView;
    };

    struct References {
        DailyChallengeHandler& handler;
        const HapticSystem& hapticSystem;
        const IntVariable& playerLevelVariable;
    };

    UIButton_DailyChallenge(Node& node, const Parts& parts, const References& references);

    void Activated() override;
    void Deactivated() override;

    void ReloadView();
    void OnButtonClicked();

private:
    void ReloadIfShown();

    Parts _parts;
    References _references;
    Tween _shake;
};

void AddDailyChallengeButton(HomeScreen& home, const UIButton_DailyChallenge::References& references);

} // namespace zolvane
