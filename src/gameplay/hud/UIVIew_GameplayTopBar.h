#pragma once

#include "engine/core/Time.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <functional>

namespace zolvane {

class BoardManager;
class CanvasGroup;
class Label;

/// Says which level is in play and how far it has got, in the way that suits its game type.
class UIVIew_GameplayTopBar final : public UIBehaviour_Component {
public:
    struct Parts {
        Node& progressionViews;
        Node& dailyChallengeViews;
        Node& adventureViews;
        Label& tilesTextView;
        Label& dailyChallengeDateTextView;
        Label& dailyChallengeProgressionTextView;
        /// Where the collected daily tiles fly to.
        Node& dailyChallengeIcon;
        CanvasGroup& levelTextView;
    };

    UIVIew_GameplayTopBar(Node& node, const Parts& parts, BoardManager& boardManager);

    void Activated() override;
    void Deactivated() override;

    void ReloadView();
    void ReloadDailyTextView();

    const Parts& GetParts() const { return _parts; }

    /// The day whose challenge is in play. Today, unless it is set otherwise.
    std::function<DateTime()> dailyChallengeDate;

private:
    void ReloadDailyDate();
    bool IsDailyTileCollected() const;

    Parts _parts;
    BoardManager& _boardManager;
};

} // namespace zolvane
