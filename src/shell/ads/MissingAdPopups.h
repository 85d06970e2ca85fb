#pragma once

namespace zolvane {

class Node;
class UIStatePopup;

/// The two popups that tell the player why a rewarded ad could not be shown.
void BuildMissingAdPopups(Node& canvas, UIStatePopup& noAdsState, UIStatePopup& noConnectionState);

} // namespace zolvane
