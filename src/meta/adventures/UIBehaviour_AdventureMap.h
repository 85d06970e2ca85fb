#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UIBehaviour.h"

#include <functional>
#include <vector>

namespace zolvane {

class AdventuresSystem;
class Image;
class Label;
class PillButton;

/// The map of the current adventure: its path of levels with their rewards and stickers. Each time the player comes
/// back to it, what was won on the way is handed out, one thing at a time, and the finished event's postcard last.
class UIBehaviour_AdventureMap final : public UIBehaviour {
public:
    struct Stop {
        Image& stone;
        Label& number;
        Image& gift;
        Image& sticker;
    };

    struct Parts {
        Image& scenery;
        Label& title;
        Label& progress;
        Label& stickers;
        PillButton& play;
        Node& marker;
        std::vector<Stop> stops;
        std::vector<Image*> floatingItems;
        /// Run when it first opens: an effect draws its seed as it is made, and a game that never comes here should
        /// not draw the others' chances away.
        std::function<void()> addEffects;
    };

    UIBehaviour_AdventureMap(Node& node, ScreenSetup setup, Parts parts, AdventuresSystem& system);

protected:
    void ActivateContent() override;
    void OnOpened() override;

private:
    void ReloadView();
    void OnPlayClicked();
    Task<> HandOutWinnings();
    void PopSticker(int level);

    Parts _parts;
    AdventuresSystem& _system;
    Task<> _handingOut;
};

} // namespace zolvane
