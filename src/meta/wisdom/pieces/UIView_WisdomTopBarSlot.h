/*
 * Links a wisdom piece view to the top bar, holding references to the challenge handler, the board
 * manager and three views that other code creates. Board changes and direct calls share one tile
 * check, and they differ in the forceReload flag they pass. The activation overrides bracket the
 * time the slot is in use.
 */
#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "meta/wisdom/WisdomChallengeData.h"

namespace zolvane {

class BoardManager;
class CanvasGroup;
class Image;
class UIView_WisdomProgressItem;
class WisdomChallengeHandler;

/// The part of the gameplay top bar where a new piece waits for the win, in place of the level's number.
class UIView_WisdomTopBarSlot final : public UIBehaviour_Component {
public:
    struct Parts {
        CanvasGroup& levelTextView;
        Image& wisdomTileBackgroundView;
        UIView_WisdomProgressItem& wisdomTileView;
    };

    UIView_WisdomTopBarSlot(Node& node, const WisdomChallengeHandler& handler, const BoardManager& boardManager,
                            const Parts& parts)
        : UIBehaviour_Component(node), _handler(handler), _boardManager(boardManager), _parts(parts) {}

    void Activated() override;
    void Deactivated() override;

    void CheckWisdomTileCollected(bool forceReload);
    void CrossFadeLevelWisdomTile();
    void OnWisdomTileCollected();
    void CompleteWisdomTileAnimations();

    UIView_WisdomProgressItem& WisdomTileView() const { return _parts.wisdomTileView; }

private:
    void OnBoardChanged() { CheckWisdomTileCollected(false); }

    const WisdomChallengeHandler& _handler;
    const BoardManager& _boardManager;
    // Holds references, so copying it does not copy the views, and those must outlive this
    // component.
    Parts _parts;
};

} // namespace zolvane
