/*
 * Lays out the counters of an adventure level's objective and gives each one what to count.
 * Activation and the board-initialized event both lead to ReloadView, which reads the board and
 * picks between the floating-item view and a row of tile counters. It decides only which counters
 * show and for what kind, while the counters keep their own numbers up to date. The row of
 * counters grows when a board needs more and never shrinks, and FitCounters then scales the
 * container to the width allowed.
 */
#include "meta/adventures/UIView_AdventureProgressBar.h"

#include "engine/scene/Node.h"
#include "framework/adventures/AdventuresAssetLoader.h"
#include "framework/adventures/AdventuresSystem.h"
#include "gameplay/board/BoardManager.h"
#include "meta/adventures/UIView_AdventureProgressFloatingItem.h"
#include "meta/adventures/UIView_AdventureProgressTile.h"

namespace zolvane {

UIView_AdventureProgressBar::UIView_AdventureProgressBar(Node& node, Parts parts, BoardManager& boardManager,
                                                         const AdventuresSystem& adventuresSystem,
                                                         SimpleEvent& onBoardInitializedEvent)
    : UIBehaviour_Component(node), _parts(std::move(parts)), _boardManager(boardManager),
      _adventuresSystem(adventuresSystem), _onBoardInitializedEvent(onBoardInitializedEvent) {
    // The list is never empty from here on, which FitCounters relies on when it measures the first
    // counter.
    _progressTiles.push_back(&_parts.addCounter(_parts.container));
}

void UIView_AdventureProgressBar::Activated() {
    UIBehaviour_Component::Activated();
    _onBoardInitializedEvent.Subscribe(this, &UIView_AdventureProgressBar::ReloadView);
    ReloadView();
}

void UIView_AdventureProgressBar::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _onBoardInitializedEvent.Unsubscribe(this, &UIView_AdventureProgressBar::ReloadView);
}

void UIView_AdventureProgressBar::ReloadView() {
    const BoardData& board = _boardManager.GetBoardData();
    std::vector<const TileData*> kinds;
    // Under other objectives the list of kinds stays empty, so the first counter gets no tile and
    // counts all the adventure tiles together.
    if (board.Objective == LevelObjective::collection_tiles || board.Objective == LevelObjective::target_tiles) {
        for (const TileData* tile : board.Tiles())
            if (tile->IsAdventure() &&
                std::ranges::none_of(kinds, [tile](const TileData* kind) { return kind->DataId() == tile->DataId(); }))
                kinds.push_back(tile);
    }
    if (board.Objective == LevelObjective::floating_items) {
        _parts.progressFloatingItem.Initialize(
            AdventuresAssetLoader::GetFloatingItem(_adventuresSystem.Event().FloatingItem));
        // Counters made for an earlier board are still in the list, so each is told that it is
        // unavailable and hides itself.
        for (UIView_AdventureProgressTile* counter : _progressTiles)
            counter->Initialize(nullptr, false);
        return;
    }
    _parts.progressFloatingItem.ReloadView();
    while (_progressTiles.size() < kinds.size()) {
        UIView_AdventureProgressTile& counter = _parts.addCounter(_parts.container);
        // Its screen is open already, and told only the views that were there.
        if (IsActive())
            counter.Activated();
        _progressTiles.push_back(&counter);
    }
    // With two kinds and four counters, the first two get a kind each and the last two are hidden.
    // The first stays available even when there are no kinds.
    for (std::size_t index = 0; index < _progressTiles.size(); ++index)
        _progressTiles[index]->Initialize(index < kinds.size() ? kinds[index] : nullptr,
                                          index == 0 || index < kinds.size());
    // At least one counter is shown. A count of 0 would make the width minus the gap, and so the
    // scale negative.
    FitCounters(std::max<std::size_t>(kinds.size(), 1));
}

// There is one gap fewer than there are counters. Three counters 200 wide with a gap of 20 take 3
// * 220 - 20 = 640, so a limit of 480 scales them to 0.75. A row that fits keeps scale 1.
void UIView_AdventureProgressBar::FitCounters(std::size_t shown) {
    const float counterWidth = _progressTiles.front()->GetNode().Size().x;
    const float width = static_cast<float>(shown) * (counterWidth + _parts.counterGap) - _parts.counterGap;
    _parts.container.SetLocalScale(std::min(1.0f, _parts.maxWidth / width));
}

} // namespace zolvane
