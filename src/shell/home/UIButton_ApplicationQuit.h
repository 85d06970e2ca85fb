#pragma once

#include "engine/scene/Component.h"
#include "framework/events/Events.h"
#include "framework/events/PopupEvent.h"

namespace zolvane {

class Application;
class UIStateBase;

/// Asks whether to quit the game. Its button is the back key.
class UIButton_ApplicationQuit final : public Component {
public:
    struct References {
        Application& application;
        PopupEvent& popupOpen;
        SimpleEvent& popupClose;
        const UIStateBase& mainState;
    };

    UIButton_ApplicationQuit(Node& node, const References& references) : Component(node), _references(references) {}

    /// Does nothing unless the main state is current.
    void OnButtonClick();

private:
    void Quit();

    References _references;
};

} // namespace zolvane
