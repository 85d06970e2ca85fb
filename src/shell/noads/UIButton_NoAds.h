#pragma once

#include "engine/core/Task.h"
#include "framework/events/Events.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class NoAdsHandler;

/// The home screen's way to remove the ads. It also announces there that a period without them has ended.
class UIButton_NoAds final : public UIBehaviour_Component {
public:
    struct References {
        Node& adsEnabledStateView;
        Node& adsDisabledStateView;
        NoAdsHandler& noAdsHandler;
        SimpleEvent& onNoAdsStateChangedEvent;
        const IntVariable& playerLevelVariable;
    };

    UIButton_NoAds(Node& node, const References& references) : UIBehaviour_Component(node), _references(references) {}

    void Activated() override;
    void Deactivated() override;

private:
    void ReloadView();

    References _references;
    Task<> _announcement;
};

} // namespace zolvane
