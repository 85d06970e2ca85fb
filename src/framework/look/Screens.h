#pragma once

#include "engine/scene/Node.h"
#include "framework/look/Buttons.h"
#include "framework/look/Layers.h"
#include "framework/ui/Transitions.h"
#include "framework/ui/UIBehaviour.h"
#include "framework/ui/UIState.h"

namespace zolvane {

/// A screen under construction. A builder fills it with widgets and ends with `Finish`.
struct ScreenFrame {
    /// Adds the screen's behaviour, constructed from (node, setup, args...). From then on it follows its states.
    template <typename Behaviour = UIBehaviour, typename... Args>
    Behaviour& Finish(Args&&... args) {
        return root.Add<Behaviour>(std::move(setup), std::forward<Args>(args)...);
    }

    /// As large as the window.
    Node& root;
    /// The 1080 x 2340 in its middle.
    Node& stage;
    ScreenSetup setup;
};

struct ScreenOptions {
    /// Covers the window and swallows taps. With neither this nor `dimmed`, what is beneath shows and can be tapped.
    Sprite background;
    bool dimmed = false;
    Transition transition = CoverTransition();
    int layer = layers::kDefault;
};

/// A bare screen, or a popup with a look of its own. `parent` is the scene's canvas.
ScreenFrame AddScreen(Node& parent, UIStateBase& state, const ScreenOptions& options = {});

enum class CloseButton {
    /// Calls `UISystem::OnBack`.
    GoesBack,
    /// The builder subscribes to it.
    Custom,
    None,
};

struct PopupOptions {
    Wording title;
    /// Of the frame, without its shadow.
    Vec2 size{880, 1100};
    CloseButton close = CloseButton::GoesBack;
};

/// Paper in a jade frame, under a plaque and a spray of blossom.
struct PopupPanel {
    /// What is left clear round the content: keep within `size` less these.
    static constexpr Insets kMargins{82, 130, 82, 82};

    /// The frame. Content goes on it, and the ornaments follow when its size is changed.
    Node& body;
    Label& title;
    /// Inactive with `CloseButton::None`.
    RoundButton& close;
};

struct PopupFrame : ScreenFrame, PopupPanel {};

/// A popup in the shared look: it dims the screen and pops up, with a sound each way.
PopupFrame AddPopup(Node& parent, UIStatePopup& state, const PopupOptions& options);
/// The frame alone, for one that no state drives. Its close button does nothing yet.
PopupPanel AddPopupPanel(Node& parent, const PopupOptions& options);

} // namespace zolvane
