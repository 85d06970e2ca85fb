/*
 * Picks the texts anew whenever the popup's content is activated, so one popup can serve as offer
 * and as notice.
 */
#pragma once

#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "framework/ui/UIBehaviour.h"
#include "shell/noads/NoAdsHandler.h"

namespace zolvane {

/// The offer to remove the ads, which is also the notice that they are back.
class UIBehaviour_AdsRemove final : public UIBehaviour {
public:
    struct Parts {
        Label& titleView;
        Label& descriptionView;
        Node& flareView;
    };

    UIBehaviour_AdsRemove(Node& node, ScreenSetup setup, const Parts& parts, const NoAdsHandler& noAdsHandler)
        : UIBehaviour(node, std::move(setup)), _parts(parts), _noAdsHandler(noAdsHandler) {}

private:
    void ActivateContent() override {
        UIBehaviour::ActivateContent();
        // The mark alone is not enough, as it is also set while a period runs. The handler clears
        // it after opening the popup, so the next opening shows the plain offer.
        const bool hasExpired = _noAdsHandler.HadNoAdsActive() && !_noAdsHandler.HasNoAdsActive();
        _parts.titleView.Say(hasExpired ? "no_ads_expired" : "remove_ads");
        _parts.descriptionView.Say(hasExpired ? "no_ads_expired_description" : "remove_ads_description");
        _parts.flareView.SetActive(!hasExpired);
    }

    Parts _parts;
    const NoAdsHandler& _noAdsHandler;
};

} // namespace zolvane
