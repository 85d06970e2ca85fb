#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class BoardManager;
class ProgressRewardsHandler;
class RewardsHandler;
class Text;
class UI_ProgressBarRect;

/// The way to the next chest, which it opens on getting there.
class UIView_ProgressRewardsBar final : public UIBehaviour_Component {
public:
    struct References {
        const BoardManager& boardManager;
        RewardsHandler& rewardsHandler;
        const ProgressRewardsHandler& progressRewardsHandler;
    };

    struct Parts {
        Node& content;
        UI_ProgressBarRect& progressBarView;
        Text& progressBarValueView;
    };

    UIView_ProgressRewardsBar(Node& node, const References& references, const Parts& parts)
        : UIBehaviour_Component(node), _references(references), _parts(parts) {}

    void Activated() override;
    /// Counts the level just won in.
    Task<> SetFinalState(bool animate);

private:
    int Level() const;
    bool IsShown() const;
    void ReloadView(bool finalData);
    void UpdateProgressBar(bool finalData, bool animate);

    References _references;
    Parts _parts;
    /// The level that it already shows as won.
    int _animatedForLevel = -1;
};

} // namespace zolvane
