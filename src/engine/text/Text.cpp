/*
 * Draws a text through three cached stages: shaping, layout and mesh. Each accessor asks for the
 * stage it needs, which brings the earlier ones up to date first. A new text or style drops the
 * whole cache, a new rectangle drops layout and mesh, and a new warp only the mesh.
 */
#include "engine/text/Text.h"

#include "engine/scene/Node.h"
#include "engine/text/TextMesh.h"
#include "engine/text/Typesetter.h"

#include <utility>

namespace zolvane {
namespace {

RichText Parse(const std::string& text, const TextStyle& style) {
    return style.richText ? ParseRichText(text) : ParsePlainText(text);
}

} // namespace

/// Each stage is made from the one before it.
struct Text::Cache {
    // The layout's glyphs point into this, so it must not change while `layout` is in use.
    ShapedText shaped;

    // The rectangle that `layout` was made for. Empty at first, which differs from any rectangle
    // and so forces the first layout.
    std::optional<Rect> box;
    TextLayout layout;
    std::optional<TextMesh> mesh;

    /// The last answer of `PreferredSize`, which a layout asks for every frame.
    std::optional<float> preferredFor;
    Vec2 preferredSize;
};

Text::Text(Node& node, std::string text, const TextStyle& style)
    : Graphic(node), _text(std::move(text)), _style(style) {
    color = style.color;
}

Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _cache.reset();
}

std::string Text::PlainText() const {
    return WithoutTags(Parse(_text, _style));
}

void Text::SetStyle(const TextStyle& style) {
    color = style.color;
    // The colour is set either way, as it may have been changed since the last style.
    if (std::exchange(_style, style) != style)
        _cache.reset();
}

void Text::SetWarp(std::function<Vec2(Vec2)> warp) {
    _warp = std::move(warp);
    if (_cache)
        _cache->mesh.reset();
}

Vec2 Text::PreferredSize(float maxWidth) const {
    Cache& cache = Shaped();
    // Only the latest width is remembered, so alternating between two widths lays out each time.
    if (std::exchange(cache.preferredFor, maxWidth) != maxWidth) {
        TextStyle unshrunk = _style;
        // Rules out shrinking, and the height of 0 below sets no limit. The node's own rectangle
        // plays no part.
        unshrunk.minScale = 1;
        cache.preferredSize = LayOut(cache.shaped, unshrunk, {{}, {maxWidth, 0}}).bounds.Size();
    }
    return cache.preferredSize;
}

Rect Text::Bounds() const {
    return LaidOut().layout.bounds;
}

Vec2 Text::EndPosition() const {
    return LaidOut().layout.end;
}

float Text::FontSize() const {
    return LaidOut().layout.fontSize;
}

bool Text::Overflows() const {
    return LaidOut().layout.overflows;
}

bool Text::IsClipped() const {
    return Overflows() || std::ranges::any_of(Shaped().shaped, &ShapedParagraph::lacksGlyph);
}

void Text::Draw(DrawQueue& queue, const Inherited& inherited) {
    if (_text.empty() || color.a <= 0)
        return;
    // Comes before the mesh is looked at, because it may empty the atlas and with it the places
    // that a mesh made earlier refers to.
    Typesetter::Current().Glyphs().MakeRoom();
    Cache& cache = LaidOut();
    if (!cache.mesh || !cache.mesh->IsGoodFor(color))
        cache.mesh.emplace(cache.layout, color, _style.outline, _warp);
    cache.mesh->Draw(queue, inherited, GetNode().WorldMatrix());
}

Text::Cache& Text::Shaped() const {
    if (!_cache) {
        Typesetter& typesetter = Typesetter::Current();
        const auto widthOf = [&](const std::string& name) {
            return TextMesh::InlineWidth(typesetter.InlineSprite(name));
        };
        _cache = std::make_unique<Cache>();
        _cache->shaped = Shape(Parse(_text, _style), _style.typeface, typesetter.Fonts(), widthOf);
    }
    return *_cache;
}

Text::Cache& Text::LaidOut() const {
    Cache& cache = Shaped();
    // Compared at each call, so a node that has changed size needs no notice to this class.
    if (const Rect box = GetNode().LocalRect(); cache.box != box) {
        cache.box = box;
        cache.layout = LayOut(cache.shaped, _style, box);
        cache.mesh.reset();
    }
    return cache;
}

} // namespace zolvane
