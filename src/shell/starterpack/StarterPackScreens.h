/*
 * Offers one builder for the starter pack's popup and one for its home screen entry.
 */
#pragma once

#include "shell/starterpack/UIBehaviour_StarterPack.h"
#include "shell/starterpack/UIButton_StarterPack.h"

namespace zolvane {

class HomeScreen;
class LocalizationSystem;
class UIStatePopup;

// The countdown keeps references to the timer and the localization, so both must outlive the
// popup.
void BuildStarterPackPopup(Node& canvas, UIStatePopup& state, const UIBehaviour_StarterPack::References& references,
                           TimerWithOffsetVariable& timer, LocalizationSystem& localization);
void AddStarterPackEntry(HomeScreen& home, const UIButton_StarterPack::References& references,
                         LocalizationSystem& localization);

} // namespace zolvane
