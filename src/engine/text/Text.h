#pragma once

#include "engine/core/Math.h"
#include "engine/render/Graphic.h"
#include "engine/text/TextStyle.h"

#include <functional>
#include <memory>
#include <string>

namespace zolvane {

/// Sets a text in its node's rectangle: `node.Add<Text>("Play", TextStyle{.size = 92})`. A rectangle without width or
/// without height sets no limit that way. For the tags, see `ParseRichText`.
///
/// `color` starts as the style's and is the colour of the letters; its alpha also fades the outline and the sprites.
/// Nothing is worked out before it is needed, or again before something has changed.
class Text : public Graphic {
public:
    explicit Text(Node& node, std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// As it reads, without tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    /// Also sets `color`.
    void SetStyle(const TextStyle& style);

    /// Moves each corner of each glyph, in the node's space, as to bend the text along a curve. It is always given the
    /// straight text, and holds for later texts too. Set it again when its results change; null straightens the text.
    void SetWarp(std::function<Vec2(Vec2)> warp);

    /// The room it takes at the style's size, wrapped at `maxWidth` if that is above 0 and the style wraps.
    Vec2 PreferredSize(float maxWidth = 0) const;
    /// Of one line at the style's size.
    float LineHeight() const { return _style.size * _style.lineSpacing; }
    /// Where its lines lie in the node's space.
    Rect Bounds() const;
    /// Where a caret after its last character goes, in the node's space.
    Vec2 EndPosition() const;
    /// The style's size, or less if it has shrunk to fit.
    float FontSize() const;

    /// It does not fit its rectangle even at its smallest size. It is drawn whole all the same.
    bool Overflows() const;
    /// It overflows, or holds a character that no font has or an unknown sprite.
    bool IsClipped() const;

    void Draw(DrawQueue& queue, const Inherited& inherited) override;

private:
    struct Cache;

    Cache& Shaped() const;
    Cache& LaidOut() const;

    std::string _text;
    TextStyle _style;
    std::function<Vec2(Vec2)> _warp;
    mutable std::unique_ptr<Cache> _cache;
};

} // namespace zolvane
