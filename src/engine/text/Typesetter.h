#pragma once

#include "engine/core/Ambient.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

#include <map>
#include <string>

namespace zolvane {

/// What all texts share. It must outlive them.
class Typesetter : public Ambient<Typesetter> {
public:
    explicit Typesetter(const std::filesystem::path& fontFolder = FontLibrary::kSystemFolder) : _fonts(fontFolder) {}

    FontLibrary& Fonts() { return _fonts; }
    GlyphAtlas& Glyphs() { return _glyphs; }

    /// What `<sprite name="...">` shows in the texts that are set from now on.
    void SetInlineSprite(const std::string& name, Sprite sprite) { _sprites[name] = std::move(sprite); }
    /// No sprite if there is none of that name.
    Sprite InlineSprite(const std::string& name) const {
        const auto found = _sprites.find(name);
        return found != _sprites.end() ? found->second : Sprite{};
    }

private:
    FontLibrary _fonts;
    GlyphAtlas _glyphs;
    std::map<std::string, Sprite> _sprites;
};

} // namespace zolvane
