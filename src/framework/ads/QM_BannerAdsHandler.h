#pragma once

#include "framework/ads/AdsHandler.h"

namespace zolvane {

class QM_BannerAdsHandler : public AdsHandler {
public:
    using AdsHandler::AdsHandler;

    /// Does nothing for a player who gets no banners.
    void Show();
    void Hide() { _network.SetBannerVisible(false); }

    /// In canvas units; 0 for a player who gets no banners.
    float GetBannerHeight(float canvasHeight) const;

private:
    bool IsAllowed() const;
};

} // namespace zolvane
