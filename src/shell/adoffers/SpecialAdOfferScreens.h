#pragma once

#include "shell/adoffers/UIBehaviour_SpecialAdOffer.h"

namespace zolvane {

class UIStatePopup;

void BuildSpecialAdOfferPopup(Node& canvas, UIStatePopup& state,
                              const UIBehaviour_SpecialAdOffer::References& references);
/// For testers: the popup that replaces the history of watched ads.
void BuildAdHistoryDebugPopup(Node& canvas, UIStatePopup& state, DictionaryVariable_LongInt& totalRewardedShownByDay);

} // namespace zolvane
