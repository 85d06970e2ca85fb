#pragma once

#include "framework/look/EntryButton.h"
#include "shell/home/MainStateInitializer.h"
#include "shell/home/UIButton_ApplicationQuit.h"
#include "shell/home/UIButton_PlayCasual.h"

namespace zolvane {

class UIAnimation_HomeScreen;
class UIBehaviour;
class UIStateBase;

/// Top to bottom: three down the left side, then three down the right.
enum class HomeEntry { Daily, Wisdom, RiverRace, Adventure, StarterPack, NoAds };

/// The home screen, to which each feature adds its own way in. Make the node of such a button inactive to hide it, and
/// its neighbours close up.
class HomeScreen {
public:
    struct References {
        UIStateBase& settingsState;
        UIStateBase& themesState;
        UIBehaviour& gameScreen;
        MainStateInitializer::References initializer;
        UIButton_PlayCasual::References play;
        UIButton_ApplicationQuit::References quit;
    };

    /// The room that there is for the garden's button.
    static constexpr Vec2 kGardenSize{520, 150};

    HomeScreen(Node& canvas, const References& references);

    /// Add them in any order.
    EntryButton& AddEntry(HomeEntry entry, std::string control, const Sprite& icon, Wording name);
    /// The "collection" control, in the top right corner.
    RoundButton& AddCollectionButton();

    /// As large as the window. Views on and below it are told when the screen opens and closes.
    Node& root;
    /// Above the play button.
    Node& garden;

private:
    struct Frame;

    HomeScreen(Frame frame, const References& references);

    Node& _topBar;
    Node& _topRightButtons;
    Node& _leftColumn;
    Node& _rightColumn;
    UIAnimation_HomeScreen& _animation;
};

} // namespace zolvane
