#pragma once

#include "engine/render/Material.h"
#include "engine/text/GlyphImage.h"

namespace zolvane {

/// Pixels of coverage to one texel of the field, along each axis.
inline constexpr int kFieldOversampling = 2;
/// How many texels the field reaches to either side of the glyph's edge.
inline constexpr int kFieldSpread = Effect::kFieldSpread;

/// Turns a glyph's coverage into distances from its edge: 255 deep inside, 127.5 on the edge, 0 far outside.
///
/// The edge is traced from the coverage rather than taken from the outline, where overlapping contours would leave
/// edges inside the letter. Each piece of it then visits only the texels in its reach, which is what makes it quick.
GlyphImage MakeDistanceField(const GlyphImage& coverage);

} // namespace zolvane
