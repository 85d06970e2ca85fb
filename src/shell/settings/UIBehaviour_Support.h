#pragma once

#include "framework/ui/UIBehaviour.h"

namespace zolvane {

class Button;
class Label;
class SupportForm;
class TextInput;
class UIStatePopup;

/// The popup in which a player writes to us. What was typed stays until it has arrived.
class UIBehaviour_Support final : public UIBehaviour {
public:
    struct Views {
        TextInput& message;
        TextInput& email;
        Label& status;
        Button& send;
    };

    UIBehaviour_Support(Node& node, ScreenSetup setup, const Views& views, SupportForm& form);

protected:
    void OnOpened() override;

private:
    Task<> Send();
    void SetSending(bool isSending);
    void RefreshSendButton();

    Views _views;
    SupportForm& _form;
    bool _isSending = false;
};

void BuildSupportScreen(Node& canvas, UIStatePopup& state, SupportForm& form);

} // namespace zolvane
