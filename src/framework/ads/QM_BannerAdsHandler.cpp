/*
 * Decides who gets banners by one rule, which both the showing and the height obey.
 */
#include "framework/ads/QM_BannerAdsHandler.h"

namespace zolvane {

void QM_BannerAdsHandler::Show() {
    if (IsAllowed() && _network.IsLoaded(AdFormat::Banner))
        _network.SetBannerVisible(true);
}

// Does not ask whether a banner is loaded, so the room can be kept before one arrives.
float QM_BannerAdsHandler::GetBannerHeight(float canvasHeight) const {
    return IsAllowed() ? canvasHeight * _network.BannerHeightShare() : 0;
}

bool QM_BannerAdsHandler::IsAllowed() const {
    return !_config.NoAdsApply() && _config.currentLevel.Value() >= _config.data->banner_start;
}

} // namespace zolvane
