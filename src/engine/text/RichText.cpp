/*
 * Parses UTF-8 with tags into characters that each carry their own colour and sprite name. The
 * parser cuts the text after each closing bracket and hands the pieces to a builder, which keeps
 * the open colours on a stack; a piece that is no known tag goes back in as text.
 */
#include "engine/text/RichText.h"

#include "engine/text/Unicode.h"

#include <charconv>

namespace zolvane {
namespace {

constexpr char32_t kObjectPlaceholder = U'\uFFFC';

/// What lies between the two, if the text begins with one and ends with the other.
std::optional<std::string_view> Between(std::string_view text, std::string_view prefix, std::string_view suffix) {
    // Text with nothing in between is refused too, so a sprite tag with an empty name stays
    // ordinary text.
    if (text.size() <= prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix))
        return {};
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

std::optional<Color> ParseColorTag(std::string_view tag) {
    const auto digits = Between(tag, "<color=#", ">");
    if (!digits || (digits->size() != 6 && digits->size() != 8))
        return {};
    std::uint32_t value = 0;
    const char* end = digits->data() + digits->size();
    // Parsing stops at the first character that is no hex digit, so reaching the end proves that
    // all of them are.
    if (std::from_chars(digits->data(), end, value, 16).ptr != end)
        return {};
    // With eight digits the lowest byte is the alpha: ff000080 gives the colour ff0000 and 128 /
    // 255, about half.
    return digits->size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

class RichTextBuilder {
public:
    void AddText(std::string_view text) {
        // Control characters other than tab and line feed are dropped, so "\r\n" leaves one line
        // feed.
        for (const char32_t code : DecodeUtf8(text)) {
            if (code == U'\t')
                Add(U' ');
            else if (code >= U' ' || code == U'\n')
                Add(code);
        }
    }

    /// Returns whether it is a tag that we know.
    bool AddTag(std::string_view tag) {
        // Colours nest: `</color>` brings back the one outside. With none open it is still taken
        // as a tag and vanishes.
        if (const auto color = ParseColorTag(tag))
            _colors.push_back(*color);
        else if (const auto name = Between(tag, "<sprite name=\"", "\">"))
            Add(kObjectPlaceholder, *name);
        else if (tag == "<br>")
            Add(U'\n');
        else if (tag != "</color>")
            return false;
        else if (!_colors.empty())
            _colors.pop_back();
        return true;
    }

    RichText Take() { return std::move(_text); }

private:
    void Add(char32_t code, std::string_view sprite = {}) {
        _text.push_back({code, _colors.empty() ? std::nullopt : std::optional(_colors.back()), std::string(sprite)});
    }

    RichText _text;
    std::vector<Color> _colors;
};

} // namespace

RichText ParseRichText(std::string_view text) {
    RichTextBuilder builder;
    for (auto close = text.find('>'); close != text.npos; close = text.find('>')) {
        const std::string_view piece = text.substr(0, close + 1);
        // The last opening bracket counts: "a < b <br>" gives the text "a < b " and the tag
        // "<br>". Without one, `rfind` returns `npos` and the minimum leaves just ">", which ends
        // up as text.
        const auto open = std::min(piece.rfind('<'), close);
        builder.AddText(piece.substr(0, open));
        if (!builder.AddTag(piece.substr(open)))
            builder.AddText(piece.substr(open));
        text.remove_prefix(piece.size());
    }
    builder.AddText(text);
    return builder.Take();
}

RichText ParsePlainText(std::string_view text) {
    RichTextBuilder builder;
    builder.AddText(text);
    return builder.Take();
}

std::string WithoutTags(const RichText& text) {
    std::u32string codes;
    for (const RichCharacter& character : text) {
        if (character.sprite.empty())
            codes += character.code;
        else
            codes += U'[' + DecodeUtf8(character.sprite) + U']';
    }
    return EncodeUtf8(codes);
}

} // namespace zolvane
