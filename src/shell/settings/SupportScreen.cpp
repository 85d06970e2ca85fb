// The layout of the support popup.
#include "framework/look/Fields.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"
#include "shell/settings/UIBehaviour_Support.h"

namespace zolvane {

namespace {

constexpr float kSupportFieldWidth = 730;
/// As much as its field can show.
constexpr std::size_t kLongestSupportMessage = 600;
constexpr std::size_t kLongestEmail = 254;

} // namespace

void BuildSupportScreen(Node& canvas, UIStatePopup& state, SupportForm& form) {
    PopupFrame popup = AddPopup(canvas, state, {.title = "support", .size = {900, 1320}});
    const UIBehaviour_Support::Views views{
        .message = AddTextArea(popup.body, "message", {0, 70}, {kSupportFieldWidth, 540}, "support_message"),
        .email = AddTextField(popup.body, "email", {0, -274}, kSupportFieldWidth, "support_email"),
        .status = AddLabel(popup.body, {}, {0, 440}, {kSupportFieldWidth, 150}, styles::Body(44)),
        .send = AddPillButton(popup.body, kNextControl, {0, -470}, {.text = "support_send"}),
    };
    // The members are references, so the fields can be changed although the struct is const. The
    // behaviour trims the texts but does not check their length, which is left to these limits.
    views.message.maxLength = kLongestSupportMessage;
    views.email.maxLength = kLongestEmail;
    // The behaviour copies the struct, which copies references only. The local struct may go, but
    // the widgets and the form must outlive the behaviour.
    popup.Finish<UIBehaviour_Support>(views, form);
}

} // namespace zolvane
