/*
 * Declares a view that ties one label to the no-ads timer, subscribing to it between activation
 * and deactivation.
 */
#pragma once

#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class Label;
class LocalizationSystem;
class NoAdsHandler;
class NoAdsTimer;

/// Says how long the ads stay away.
class UIView_NoAdsTimer final : public UIBehaviour_Component {
public:
    struct References {
        NoAdsTimer& noAdsTimer;
        const NoAdsHandler& noAdsHandler;
        LocalizationSystem& localizationSystem;
    };

    UIView_NoAdsTimer(Node& node, Label& timerView, const References& references)
        : UIBehaviour_Component(node), _timerView(timerView), _references(references) {}

    void Activated() override;
    void Deactivated() override;

private:
    void ReloadView();

    Label& _timerView;
    // A copy of the struct, but its members are references, so the timer, the handler and the
    // localization system must outlive the view.
    References _references;
};

} // namespace zolvane
