#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <array>
#include <vector>

namespace zolvane {

class Text;
class TextInput;
class WisdomChallengeHandler;

/// A tester's control of the wisdom challenge: the draw weights of the event's pieces, how many are owned, the time
/// left and the next event. It writes the saved records directly.
class UIBehaviour_WisdomChallengeDebug final : public UIBehaviour_Component {
public:
    static constexpr Vec2 kSize{900, 700};
    static constexpr std::chrono::seconds kNextEventDelay{10};

    struct Views {
        /// Days, hours, minutes and seconds.
        std::array<TextInput*, 4> timerInputFields;
        TextInput& piecesInputField;
        TextInput& duplicatesInputField;
        /// One for each piece.
        std::vector<Text*> piecesPoolViews;
    };

    UIBehaviour_WisdomChallengeDebug(Node& node, Views views, WisdomChallengeHandler& handler)
        : UIBehaviour_Component(node), _views(std::move(views)), _handler(handler) {}

    void Activated() override;

    void ReloadView();
    void PiecesObtainedClicked();
    void DuplicatesObtainedClicked();
    void SetTimerClicked();
    /// Moves the timer's clock on so that the event or the cooldown has `span` left.
    void SetTimeOffset(std::chrono::seconds span);
    void StartNextEventClicked();
    void NextEventInSecondsClicked();

private:
    Views _views;
    WisdomChallengeHandler& _handler;
};

UIBehaviour_WisdomChallengeDebug& AddWisdomChallengeDebug(Node& parent, Vec2 position, WisdomChallengeHandler& handler);

} // namespace zolvane
