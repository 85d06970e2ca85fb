/*
 * Declares the behaviour that fills the rewards popup each time it opens and carries out the
 * claim.
 */
#pragma once

#include "framework/ui/UIBehaviour.h"

namespace zolvane {

class DailyChallengeHandler;
class Image;
class Label;
class ParticleEmitter;
class UIStatePopup;

/// The popup that hands over the trophy of a completed month.
class UIBehaviour_DailyChallengeRewards final : public UIBehaviour {
public:
    // References to nodes of the popup, which have to live as long as the behaviour.
    struct Parts {
        Label& dateView;
        Image& trophyView;
        ParticleEmitter& petals;
    };

    UIBehaviour_DailyChallengeRewards(Node& node, ScreenSetup setup, const Parts& parts, DailyChallengeHandler& handler)
        : UIBehaviour(node, std::move(setup)), _parts(parts), _handler(handler) {}

    void ReloadView();
    // Ends by leaving the popup, so nothing that needs it open should follow.
    void OnClaimButtonClicked();

private:
    void ActivateContent() override;

    Parts _parts;
    // Not const, unlike in the collection, because claiming changes the handler's data.
    DailyChallengeHandler& _handler;
};

void BuildDailyRewardsPopup(Node& canvas, UIStatePopup& state, DailyChallengeHandler& handler);

} // namespace zolvane
