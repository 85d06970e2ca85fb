#pragma once

#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class BoardManager;
class Text;

/// The id, seed, tile scheme, difficulty and number of tiles of the board in play, kept up to date while shown.
class UIView_Debug_LevelInfo final : public UIBehaviour_Component {
public:
    struct Views {
        Text& levelIdView;
        Text& seedView;
        Text& tilesSchemeView;
        Text& difficultyView;
        Text& tilesView;
    };

    UIView_Debug_LevelInfo(Node& node, const Views& views, const BoardManager& boardManager)
        : UIBehaviour_Component(node), _views(views), _boardManager(boardManager) {}

    void Activated() override;
    void Deactivated() override;
    void ReloadView();

private:
    Views _views;
    const BoardManager& _boardManager;
};

/// Five texts side by side.
UIView_Debug_LevelInfo& AddDebugLevelInfo(Node& parent, const BoardManager& boardManager);

} // namespace zolvane
