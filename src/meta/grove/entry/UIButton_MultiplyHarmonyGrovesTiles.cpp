#include "meta/grove/entry/UIButton_MultiplyHarmonyGrovesTiles.h"

#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "gameplay/board/BoardManager.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "shell/ads/AdsDisplayHandler.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/rewards/RewardsHandler.h"

#include <utility>

namespace zolvane {

void UIButton_MultiplyHarmonyGrovesTiles::Activated() {
    UIBehaviour_Component::Activated();
    ReloadView();
}

bool UIButton_MultiplyHarmonyGrovesTiles::IsVisible() const {
    return GetNode().IsActiveInHierarchy();
}

bool UIButton_MultiplyHarmonyGrovesTiles::IsOnOffer() const {
    const HarmonyGroveHandler& grove = _references.harmonyGroveHandler;
    const bool isAdventure = _references.boardManager.GetBoardData().IsAdventureGame();
    // A multiplier below 2 would trade an ad for nothing, or for less.
    return grove.CanPlay() && Config().enabled && Config().extra_tiles_multiplier > 1 &&
           grove.HasReached(Config().level_unlock) && (!isAdventure || grove.IsUnlockedForAdventures());
}

void UIButton_MultiplyHarmonyGrovesTiles::ReloadView() {
    GetNode().SetActive(IsOnOffer());
    _textView.Say(Wording::Verbatim("x" + std::to_string(Config().extra_tiles_multiplier)));
}

void UIButton_MultiplyHarmonyGrovesTiles::OnButtonClicked() {
    _references.adsDisplayHandler.ShowRewarded(
        "multiply_tiles_collected",
        [this, lifetime = Lifetime()] {
            if (!lifetime.expired())
                OnAdRewarded();
        },
        {}, {},
        [this, lifetime = Lifetime()] {
            if (!lifetime.expired())
                OnAdEarned();
        });
}

// The tiles are added the moment the ad has earned them, while it still covers the game, so that a kill before the ad
// is closed keeps them. The button goes once the ad has gone.
void UIButton_MultiplyHarmonyGrovesTiles::OnAdEarned() {
    GrantExtraTiles();
    _areTilesGranted = true;
}

void UIButton_MultiplyHarmonyGrovesTiles::OnAdRewarded() {
    // Without an ad to watch, nothing has granted them yet.
    if (!std::exchange(_areTilesGranted, false))
        GrantExtraTiles();
    GetNode().SetActive(false);
    onCompleted.Invoke();
}

void UIButton_MultiplyHarmonyGrovesTiles::GrantExtraTiles() {
    AnalyticsHandler& analytics = _references.analyticsHandler;
    analytics.SendSummitryMilestone("multiply_reward");
    analytics.SendFtueEvent("double_tiles_level_" + std::to_string(_references.playerLevelVariable.Value()), true);
    const int collected = _references.boardManager.GetBoardData().TilesCollected();
    _references.harmonyGroveHandler.AddTiles(MultipliedAmount(collected, Config().extra_tiles_multiplier - 1));
}

} // namespace zolvane
