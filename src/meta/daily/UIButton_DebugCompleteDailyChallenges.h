#pragma once

#include "framework/ui/ButtonElement.h"

namespace zolvane {

class DailyChallengeHandler;

/// Completes the selected month but for its first day, which is left for the tester to play.
class UIButton_DebugCompleteDailyChallenges final : public ButtonElement {
public:
    UIButton_DebugCompleteDailyChallenges(Node& node, PointerTarget& button, DailyChallengeHandler& handler)
        : ButtonElement(node, button), _handler(handler) {}

    void OnButtonClick() override;

private:
    DailyChallengeHandler& _handler;
};

} // namespace zolvane
