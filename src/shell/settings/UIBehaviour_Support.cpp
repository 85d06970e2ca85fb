/*
 * Sends the player's message and address through the support form and reports the outcome in the
 * status label. While a send is pending, a flag locks both fields and the button. Otherwise the
 * button follows the message text.
 */
#include "shell/settings/UIBehaviour_Support.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "framework/look/Label.h"
#include "framework/support/SupportForm.h"
#include "framework/util/StringExtensions.h"

namespace zolvane {

namespace {

std::string TrimmedText(const TextInput& field) {
    return std::string(StringExtensions::Trim(field.GetText()));
}

} // namespace

UIBehaviour_Support::UIBehaviour_Support(Node& node, ScreenSetup setup, const Views& views, SupportForm& form)
    : UIBehaviour(node, std::move(setup)), _views(views), _form(form) {
    _views.message.OnValueChanged.Subscribe(this, &UIBehaviour_Support::RefreshSendButton);
    _views.send.OnClick.Subscribe(this, &UIBehaviour_Support::Send);
}

void UIBehaviour_Support::OnOpened() {
    UIBehaviour::OnOpened();
    // The popup can be reopened during a send, and the waiting text should then stay.
    if (!_isSending)
        _views.status.Say("support_prompt");
    RefreshSendButton();
}

Task<> UIBehaviour_Support::Send() {
    // Comes before the wait, so a second tap cannot start another send.
    SetSending(true);
    _views.status.Say("please_wait");
    const SupportMessage message{.email = TrimmedText(_views.email), .text = TrimmedText(_views.message)};
    const bool hasArrived = co_await _form.Send(message);
    // A failed send keeps the text for another try. The address is kept either way.
    if (hasArrived)
        _views.message.SetText("");
    _views.status.Say(hasArrived ? "support_sent" : "support_failed");
    // Comes after the clearing, so the button stays off after a success and comes back on after a
    // failure.
    SetSending(false);
}

void UIBehaviour_Support::SetSending(bool isSending) {
    _isSending = isSending;
    _views.message.SetInteractable(!isSending);
    _views.email.SetInteractable(!isSending);
    RefreshSendButton();
}

void UIBehaviour_Support::RefreshSendButton() {
    // Judged after trimming, as the text is sent. An empty address does not hold the message back.
    _views.send.SetInteractable(!_isSending && !TrimmedText(_views.message).empty());
}

} // namespace zolvane
