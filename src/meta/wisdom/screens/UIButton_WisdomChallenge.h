#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

#include <vector>

namespace zolvane {

class EntryButton;
class UIView_WisdomLockedView;
class WisdomChallengeHandler;

/// The home screen's way in: locked until its level, then there for as long as an event runs.
class UIButton_WisdomChallenge final : public UIBehaviour_Component {
public:
    struct References {
        WisdomChallengeHandler& handler;
        const IntVariable& playerLevelVariable;
        const Variable& languageVariable;
        const Variable& attributionDataVariable;
    };

    struct Parts {
        EntryButton& button;
        UIView_WisdomLockedView& wisdomLockedView;
        /// One marker for each piece.
        std::vector<Node*> gamesViews;
    };

    UIButton_WisdomChallenge(Node& node, const References& references, Parts parts);

    void Activated() override;
    void ReloadView();
    void ReloadViewDelayed();
    void OnButtonClicked();

private:
    void ReloadIfShown();
    bool IsLocked() const;
    /// Until the next game starts, a tap tells how the event ended.
    bool IsAwaitingCooldown() const;

    WisdomChallengeHandler& _handler;
    Parts _parts;
};

} // namespace zolvane
