#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace zolvane {

class BoardManager;
class CanvasGroup;
class Label;
class UIStateBase;
class UIView_DuplicateTileMessage;
class UIView_Tile;
class UIView_WisdomTopBarSlot;
class WisdomChallengeHandler;

/// Presents a piece when its three tiles are matched, and then hands the match back to the board. The first piece ever
/// gets a message that fills the screen, a later new one flies to the top bar, and a duplicate gets a note.
class UIView_WisdomTileCollectedMessage final : public Component {
public:
    struct References {
        BoardManager& boardManager;
        const WisdomChallengeHandler& handler;
        UIStateBase& state;
    };

    struct Parts {
        CanvasGroup& canvasGroup;
        /// The tile takes its place and its scale.
        Node& tileEndPosition;
        Label& descriptionView;
        Node& descriptionStarsView;
        Label& tapToContinueView;
        Node& flareView;
        UIView_WisdomTopBarSlot& topBar;
        UIView_DuplicateTileMessage& duplicateTileView;
    };

    UIView_WisdomTileCollectedMessage(Node& node, const References& references, const Parts& parts);

    /// The id is that of the board's tile.
    void WisdomChallengeTileCollected(int tileId);
    void OnBackButtonClicked() { _inputEnabled = false; }

private:
    Task<> ShowDuplicateAnimation(UIView_Tile& view);
    Task<> ShowNewPieceAnimation(UIView_Tile& view);
    void OpenMessage(bool isRare);
    void PresentTile();
    Task<> FinishNewPieceAnimation();
    void TurnTile(float fromY, float toY, Seconds duration, Seconds delay);
    /// Also when the board ends half way through.
    void CleanUp();
    void HandBackMatch();

    References _references;
    Parts _parts;
    /// The message is waiting for a tap.
    bool _inputEnabled = false;
    UIView_Tile* _currentTile = nullptr;
};

} // namespace zolvane
