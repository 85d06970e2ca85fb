/*
 * Builds a single popup and refills it each time the open event is raised. Open replaces the
 * title, text, illustration and buttons first and activates the state afterwards, so the popup
 * appears with its new content. The title, text and picture nodes are reused, while the buttons
 * are destroyed and made anew.
 */
#include "framework/overlays/GenericPopup.h"

#include "engine/ui/StackLayout.h"
#include "engine/ui/TextFitter.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UISystem.h"

namespace zolvane {
namespace {

// Any colour other than green and red gets the ivory look.
ButtonColor LookOf(GenericButtonColor color) {
    switch (color) {
    case GenericButtonColor::Green:
        return ButtonColor::Jade;
    case GenericButtonColor::Red:
        return ButtonColor::Vermilion;
    default:
        return ButtonColor::Ivory;
    }
}

} // namespace

GenericPopup::GenericPopup(Node& node, ScreenSetup setup, PopupEvent& popupOpen, SimpleEvent& popupClose, Views views,
                           Illustrations illustrations)
    : UIBehaviour(node, std::move(setup)), _views(views), _illustrations(std::move(illustrations)) {
    popupOpen.Subscribe(this, &GenericPopup::Open);
    popupClose.Subscribe(this, &GenericPopup::Close);
}

void GenericPopup::Open(const std::string& title, const std::string& text,
                        const std::vector<GenericPopupButton>& buttons) {
    _views.title.Say(title);
    _views.text.Say(text);
    // Looked up by the title as it was passed in, before any translation. Without a match the
    // sprite is cleared and its node put to sleep, so that the picture of an earlier popup does
    // not linger.
    const auto illustration = _illustrations.find(title);
    _views.illustration.sprite = illustration != _illustrations.end() ? illustration->second : Sprite();
    _views.illustration.SetNativeSize().GetNode().SetActive(illustration != _illustrations.end());
    // Comes before the loop because AddEntry takes an empty `buttons` node as the sign that it is
    // adding the first button.
    _views.buttons.DestroyChildren();
    for (const GenericPopupButton& entry : buttons)
        AddEntry(entry);
    // Activated twice, it would take two steps back to leave.
    if (UIStateBase& state = *ActiveStates().front(); !state.IsCurrent())
        state.Activate();
}

void GenericPopup::Close() {
    // A close event may come while another state is current, and that one must not be sent back in
    // its place.
    if (ActiveStates().front()->IsCurrent())
        uiSystem.OnBack();
}

void GenericPopup::AddEntry(const GenericPopupButton& entry) {
    // Entries "retry" and "quit" become the controls `kNextControl` and "quit".
    const std::string control = _views.buttons.Children().empty() ? kNextControl : entry.text;
    PillButton& button = AddPillButton(_views.buttons, control, {}, {.text = entry.text, .color = LookOf(entry.color)});
    // The button owns the subscription to its own click. An entry without an action still gets its
    // button.
    if (entry.action)
        button.OnClick.Subscribe(button, entry.action);
}

void BuildGenericPopup(Node& canvas, UIStatePopup& state, PopupEvent& popupOpen, SimpleEvent& popupClose,
                       GenericPopup::Illustrations illustrations) {
    PopupFrame popup = AddPopup(canvas, state, {});
    // The frame's height follows the content from here on, within margins that keep it clear of
    // the ornaments.
    popup.body.Add<StackLayout>(StackOptions{.spacing = 44, .padding = PopupPanel::kMargins, .fitContent = true});
    Image& illustration = AddPicture(popup.body, {});
    // Only the width is fixed. The height of 0 is a start, which the TextFitter below replaces to
    // suit the text.
    Label& text = AddLabel(popup.body, {}, {}, {kPillSize.x, 0}, styles::Body(54));
    text.GetNode().Add<TextFitter>(text, TextFit{.height = true});
    Node& buttons = popup.body.AddChild("Buttons", {}, kPillSize);
    buttons.Add<StackLayout>(StackOptions{.spacing = 44, .padding = {.top = 16, .bottom = 20}, .fitContent = true});
    popup.Finish<GenericPopup>(popupOpen, popupClose, GenericPopup::Views{popup.title, illustration, text, buttons},
                               std::move(illustrations));
}

} // namespace zolvane
