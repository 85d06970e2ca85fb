#pragma once

#include "framework/events/Events.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <functional>
#include <vector>

namespace zolvane {

class AdventuresSystem;
class BoardManager;
class UIView_AdventureProgressFloatingItem;
class UIView_AdventureProgressTile;

/// The objective bar of an adventure level: a counter for each kind of objective tile, or one for them all, or the
/// floating items still to bring down.
class UIView_AdventureProgressBar final : public UIBehaviour_Component {
public:
    /// Makes one more counter in the container, like the first.
    using AddCounter = std::function<UIView_AdventureProgressTile&(Node& container)>;

    struct Parts {
        Node& container;
        AddCounter addCounter;
        UIView_AdventureProgressFloatingItem& progressFloatingItem;
        /// Counters that would be wider shrink together.
        float maxWidth;
        float counterGap;
    };

    UIView_AdventureProgressBar(Node& node, Parts parts, BoardManager& boardManager,
                                const AdventuresSystem& adventuresSystem, SimpleEvent& onBoardInitializedEvent);

    void ReloadView();

    void Activated() override;
    void Deactivated() override;

private:
    void FitCounters(std::size_t shown);

    Parts _parts;
    /// The first is made with the bar; those added for a board of many kinds stay for later boards.
    std::vector<UIView_AdventureProgressTile*> _progressTiles;
    BoardManager& _boardManager;
    const AdventuresSystem& _adventuresSystem;
    SimpleEvent& _onBoardInitializedEvent;
};

} // namespace zolvane
