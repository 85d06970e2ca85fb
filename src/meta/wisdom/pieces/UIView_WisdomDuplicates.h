#pragma once

#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class Label;
class UI_ProgressBarRect;
class WisdomChallengeHandler;

/// How far the duplicates have got towards their chest.
class UIView_WisdomDuplicates final : public UIBehaviour_Component {
public:
    UIView_WisdomDuplicates(Node& node, const WisdomChallengeHandler& handler, Label& counterView,
                            UI_ProgressBarRect& progressBar)
        : UIBehaviour_Component(node), _handler(handler), _counterView(counterView), _progressBar(progressBar) {}

    void Activated() override;
    void ReloadView();

    /// Both are 0 between events.
    int Count() const;
    int Target() const;

    // For a view that counts up to the present value
    void ShowCount(int count);
    void ShowBar(int count);
    void MoveBar(int count);

private:
    float ShareOf(int count) const;

    const WisdomChallengeHandler& _handler;
    Label& _counterView;
    UI_ProgressBarRect& _progressBar;
};

} // namespace zolvane
