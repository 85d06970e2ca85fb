/*
 * The icon comes from outside through Initialize, while visibility and count are read from the
 * board at each ReloadView.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class BoardManager;
class Image;
class Label;

/// How many of the adventure's floating items are still to bring down.
class UIView_AdventureProgressFloatingItem final : public UIBehaviour_Component {
public:
    struct Parts {
        // Switched on and off by ReloadView.
        Node& view;
        Image& iconView;
        Label& counterView;
    };

    UIView_AdventureProgressFloatingItem(Node& node, Parts parts, BoardManager& boardManager)
        : UIBehaviour_Component(node), _parts(parts), _boardManager(boardManager) {}

    // Also reloads, so the view can appear or hide at once.
    void Initialize(const Sprite& sprite);
    void ReloadView();

    void Activated() override;
    void Deactivated() override;

private:
    Parts _parts;
    BoardManager& _boardManager;
};

} // namespace zolvane
