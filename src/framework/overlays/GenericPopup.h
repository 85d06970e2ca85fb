#pragma once

#include "engine/render/Sprite.h"
#include "framework/events/Events.h"
#include "framework/events/PopupEvent.h"
#include "framework/ui/UIBehaviour.h"

#include <map>
#include <string>

namespace zolvane {

class Image;
class Label;
class UIStatePopup;

/// A title, a text and some buttons, all given by whoever raises the event. A button runs its action and nothing else:
/// to close the popup, the action raises the close event. The first is the control "next"; the others go by their keys.
class GenericPopup final : public UIBehaviour {
public:
    /// By the key of the title.
    using Illustrations = std::map<std::string, Sprite>;

    struct Views {
        Label& title;
        Image& illustration;
        Label& text;
        Node& buttons;
    };

    GenericPopup(Node& node, ScreenSetup setup, PopupEvent& popupOpen, SimpleEvent& popupClose, Views views,
                 Illustrations illustrations);

private:
    void Open(const std::string& title, const std::string& text, const std::vector<GenericPopupButton>& buttons);
    void Close();
    void AddEntry(const GenericPopupButton& entry);

    Views _views;
    Illustrations _illustrations;
};

void BuildGenericPopup(Node& canvas, UIStatePopup& state, PopupEvent& popupOpen, SimpleEvent& popupClose,
                       GenericPopup::Illustrations illustrations = {});

} // namespace zolvane
