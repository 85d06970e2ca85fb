#pragma once

#include "framework/ui/UIBehaviour.h"

namespace zolvane {

class Label;
class WisdomChallengeHandler;

/// The screen of the running event.
class UIBehaviour_WisdomChallenge : public UIBehaviour {
public:
    UIBehaviour_WisdomChallenge(Node& node, ScreenSetup setup, const WisdomChallengeHandler& handler, Label& titleView,
                                Label& descriptionView)
        : UIBehaviour(node, std::move(setup)), handler(handler), _titleView(titleView),
          _descriptionView(descriptionView) {}

    void ReloadView();

protected:
    void ActivateContent() override;

    const WisdomChallengeHandler& handler;

private:
    Label& _titleView;
    Label& _descriptionView;
};

/// Announces an event. The first one ever is followed by the explanation.
class UIBehaviour_WisdomChallengeStarted final : public UIBehaviour_WisdomChallenge {
public:
    using UIBehaviour_WisdomChallenge::UIBehaviour_WisdomChallenge;

protected:
    void DeactivateContent() override;
};

/// Tells of an event whose time ran out.
class UIBehaviour_WisdomChallengeEnded final : public UIBehaviour {
public:
    UIBehaviour_WisdomChallengeEnded(Node& node, ScreenSetup setup, const WisdomChallengeHandler& handler,
                                     Label& titleView)
        : UIBehaviour(node, std::move(setup)), _handler(handler), _titleView(titleView) {}

    void ReloadView();

protected:
    void ActivateContent() override;

private:
    const WisdomChallengeHandler& _handler;
    Label& _titleView;
};

} // namespace zolvane
