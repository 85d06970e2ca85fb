#pragma once

#include "engine/ui/HitArea.h"

#include <string_view>

namespace zolvane {

class Text;

/// A field of one paragraph, which wraps if its label does. A tap gives it the focus; it is edited at its end.
class TextInput : public HitArea {
public:
    /// The label, on this node or below it, shows what is typed.
    TextInput(Node& node, std::string name, Text& label);

    const std::string& GetText() const { return _text; }
    /// Tells no listener.
    void SetText(std::string_view text);
    /// Nodes below it: one shown while it is empty and unfocused, and a child of the label's node that blinks after
    /// the last character while it has the focus. Either may be null.
    void SetViews(Node* placeholder, Node* caret);

    bool IsFocused() const { return _isFocused; }

    void Type(std::string_view text);
    void EraseLast();
    /// Gives up the focus and raises `OnSubmit`.
    void Submit();

    /// In characters.
    std::size_t maxLength = 4096;
    /// Whether the first typing after a tap replaces what the field held.
    bool replacesOnTap = true;

    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnSubmit;
    /// After it has lost the focus, whether by submitting or not.
    Signal<const std::string&> OnEndEdit;

protected:
    void OnDisable() override;
    void Update(Seconds deltaTime) override;

private:
    friend class Input;

    void TakeFocus();
    void SetFocused(bool focused);
    void Edit(std::string_view text);
    void RefreshViews();

    Text& _label;
    Node* _placeholder = nullptr;
    Node* _caret = nullptr;
    std::string _text;
    bool _isFocused = false;
    bool _replacesOnTyping = false;
    Seconds _sinceEdit{};
};

} // namespace zolvane
