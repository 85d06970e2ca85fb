#pragma once

#include "engine/core/Math.h"
#include "framework/variables/Variables.h"
#include "shell/noads/UIView_NoAdsTimer.h"
#include "shell/purchases/PackSeller.h"

namespace zolvane {

class HomeScreen;
class IAP_PackWithNoAdsConfigurable;
class UIStatePopup;

struct NoAdsPacks {
    IAP_PackWithNoAdsConfigurable& shortPeriod;
    IAP_PackWithNoAdsConfigurable& longPeriod;
    IAP_PackWithNoAdsConfigurable& forever;
};

void BuildRemoveAdsPopup(Node& canvas, UIStatePopup& state, NoAdsHandler& handler, const NoAdsPacks& packs,
                         const IngameLoadingEvents& loading);
/// The confirmation. While a period runs, it leads to the offer for those who want more.
void BuildAdsRemovedPopup(Node& canvas, UIStatePopup& state, UIStatePopup& removeAdsState,
                          const UIView_NoAdsTimer::References& timer);
void AddNoAdsEntry(HomeScreen& home, NoAdsHandler& handler, SimpleEvent& onNoAdsStateChanged,
                   const IntVariable& playerLevel, const UIView_NoAdsTimer::References& timer);
/// For testers: a day less and a day more, side by side in 720 x 88.
Node& AddNoAdsDebugButtons(Node& parent, Vec2 position, NoAdsHandler& handler);

} // namespace zolvane
