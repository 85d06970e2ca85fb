/*
 * Holds a field's text as UTF-8 and edits it at its end. Typing and erasing both go through Edit,
 * which has SetText filter and cut the new text. A click asks Input for the focus, and SetFocused
 * takes in the change. The caret and placeholder follow from the focus, the text and the time
 * since the last edit.
 */
#include "engine/ui/TextInput.h"

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Input.h"

#include <cmath>
#include <utility>

namespace zolvane {
namespace {

constexpr Seconds kBlinkPeriod = 1s;
/// More than any field of one line has room for.
constexpr std::size_t kMaxShown = 96;

/// Shows as much of the text's end as the label has room for.
void ShowEnd(Text& label, std::u32string_view text) {
    // Shortens a long text at once, as the loop below sets the label again for each character it
    // drops. A label that wraps may have room for more, so it keeps the whole text.
    if (!label.Style().wrap)
        text.remove_prefix(text.size() - std::min(text.size(), kMaxShown));
    label.SetText(EncodeUtf8(text));
    while (text.size() > 1 && label.Overflows()) {
        text.remove_prefix(1);
        label.SetText(EncodeUtf8(text));
    }
}

} // namespace

TextInput::TextInput(Node& node, std::string name, Text& label) : HitArea(node, std::move(name)), _label(label) {
    TextStyle style = label.Style();
    style.richText = false;
    label.SetStyle(style);
    SetText({});
    OnClick.Subscribe(this, &TextInput::TakeFocus);
}

void TextInput::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // Line breaks and tabs go before the cut, so they use up none of maxLength.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    characters.resize(std::min(characters.size(), maxLength));
    _text = EncodeUtf8(characters);
    ShowEnd(_label, characters);
    RefreshViews();
}

void TextInput::SetViews(Node* placeholder, Node* caret) {
    _placeholder = placeholder;
    _caret = caret;
    RefreshViews();
}

void TextInput::Type(std::string_view text) {
    Edit(_replacesOnTyping ? std::string(text) : _text + std::string(text));
}

void TextInput::EraseLast() {
    const std::u32string characters = DecodeUtf8(_text);
    // Decoding first removes a whole character, not one byte of it. On an empty text the size less
    // 1 wraps round to the largest value, which substr clips, so the result is still empty.
    Edit(EncodeUtf8(characters.substr(0, characters.size() - 1)));
}

void TextInput::Submit() {
    // A copy, since a listener may well set the text.
    const std::string text = _text;
    if (_isFocused)
        Input::Current().SetFocus(nullptr);
    OnSubmit.Invoke(text);
}

// With the flag cleared first, a SetFocused(false) that comes back finds no change and returns
// before OnEndEdit.
void TextInput::OnDisable() {
    // Quietly: this may be its screen being torn down.
    if (std::exchange(_isFocused, false) && Input::Exists())
        Input::Current().SetFocus(nullptr);
}

void TextInput::Update(Seconds deltaTime) {
    _sinceEdit += deltaTime;
    RefreshViews();
}

void TextInput::TakeFocus() {
    Input::Current().SetFocus(this);
}

void TextInput::SetFocused(bool focused) {
    if (std::exchange(_isFocused, focused) == focused)
        return;
    _replacesOnTyping = focused && replacesOnTap;
    _sinceEdit = {};
    RefreshViews();
    if (!focused)
        OnEndEdit.Invoke(std::string(_text));
}

void TextInput::Edit(std::string_view text) {
    const std::string before = _text;
    // Any edit ends the replacing, so typing after an erasure adds to what is left.
    _replacesOnTyping = false;
    _sinceEdit = {};
    SetText(text);
    // Filtering or cutting may bring the old text back, as when a full field is typed into, and
    // then no listener is told.
    if (_text != before)
        OnValueChanged.Invoke(std::string(_text));
}

void TextInput::RefreshViews() {
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_isFocused);
    if (!_caret)
        return;
    // Shows for the first half of each period: at 1.3 s the remainder is 0.3 and the caret is on,
    // at 1.6 s it is off. An edit restarts the time, so the caret stays on during steady typing.
    _caret->SetActive(_isFocused && std::fmod(_sinceEdit / kBlinkPeriod, 1.0f) < 0.5f);
    if (_isFocused)
        _caret->SetLocalPosition({_label.EndPosition(), 0});
}

} // namespace zolvane
