/*
 * Turns a glyph's coverage into a smaller image of signed distances. Marching squares walks the
 * coverage cell by cell and yields short straight edges, each of which lowers the squared
 * distances of the texels near it in one shared buffer. Roots and signs are left to the encoding,
 * which therefore has to wait until the last cell is traced.
 */
#include "engine/text/DistanceField.h"

#include <array>
#include <cmath>

namespace zolvane {
namespace {

constexpr float kHalfCovered = 127.5f;

/// Positions are in texels, with whole numbers at the texels' centres.
class FieldBuilder {
public:
    // The size rounds up: 5 pixels at 2 to a texel need 3 texels, plus the margin on both sides.
    // Distances start at the full spread, which a texel beyond the reach of the edges keeps.
    explicit FieldBuilder(const GlyphImage& coverage)
        : _coverage(coverage), _size((coverage.size + kFieldOversampling - 1) / kFieldOversampling + 2 * kFieldSpread),
          _squaredDistances(static_cast<std::size_t>(_size.x) * _size.y, kFieldSpread * kFieldSpread) {}

    GlyphImage Build() {
        // Cells from -1 on straddle the border, so a glyph that touches the image's rim still gets
        // a closed edge.
        for (int y = -1; y < _coverage.size.y; ++y)
            for (int x = -1; x < _coverage.size.x; ++x)
                TraceCell(x, y);

        GlyphImage field{_size, _coverage.corner / float{kFieldOversampling} + Vec2(-kFieldSpread, kFieldSpread)};
        field.pixels.reserve(_squaredDistances.size());
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x)
                field.pixels.push_back(Encode(x, y));
        return field;
    }

private:
    /// Positive inside the glyph.
    float LevelAt(int x, int y) const {
        const bool isWithin = x >= 0 && y >= 0 && x < _coverage.size.x && y < _coverage.size.y;
        // A byte is whole, so a level is never 0 and the sign test in `TraceCell` misses no
        // crossing.
        return (isWithin ? static_cast<float>(_coverage.pixels[y * _coverage.size.x + x]) : 0) - kHalfCovered;
    }

    /// Marching squares, on the cell between four neighbouring pixels.
    void TraceCell(int x, int y) {
        const float levels[] = {LevelAt(x, y), LevelAt(x + 1, y), LevelAt(x + 1, y + 1), LevelAt(x, y + 1)};
        if (levels[0] == levels[1] && levels[1] == levels[2] && levels[2] == levels[3])
            return;
        const Vec2 corners[] = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
        std::array<Vec2, 4> crossings;
        int count = 0;
        for (int from = 0; from < 4; ++from) {
            const int to = (from + 1) % 4;
            if (levels[from] * levels[to] < 0) {
                const Vec2 pixel = Lerp(corners[from], corners[to], levels[from] / (levels[from] - levels[to]));
                // From pixel centres to texel centres: 0.5, midway between the first two pixels,
                // lands on texel `kFieldSpread`.
                crossings[count++] = (pixel + 0.5f) / float{kFieldOversampling} + (kFieldSpread - 0.5f);
            }
        }
        // Signs change an even number of times around a cell, so crossings pair up. Four of them
        // cut off two opposite corners.
        for (int i = 0; i < count; i += 2)
            AddEdge(crossings[i], crossings[i + 1]);
    }

    void AddEdge(Vec2 from, Vec2 to) {
        constexpr float kTinyLength = 1e-9f;
        const Vec2 along = to - from;
        // Makes the projection below run from 0 at `from` to 1 at `to`. The tiny term avoids 0 / 0
        // for an edge without length.
        const Vec2 projector = along / (glm::dot(along, along) + kTinyLength);
        // Texels left out are at least the spread away, so this edge could not lower them.
        const Vec2Int first = glm::max(Vec2Int(glm::min(from, to)) - kFieldSpread + 1, 0);
        const Vec2Int last = glm::min(Vec2Int(glm::max(from, to)) + kFieldSpread, _size - 1);
        // Plain floats: this loop is most of the cost of a glyph.
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &_squaredDistances[static_cast<std::size_t>(y) * _size.x];
            const float offsetY = static_cast<float>(y) - from.y;
            for (int x = first.x; x <= last.x; ++x) {
                const float offsetX = static_cast<float>(x) - from.x;
                const float projection = offsetX * projector.x + offsetY * projector.y;
                const float share = projection < 0 ? 0 : projection > 1 ? 1 : projection;
                const float dx = offsetX - along.x * share;
                const float dy = offsetY - along.y * share;
                const float squared = dx * dx + dy * dy;
                row[x] = squared < row[x] ? squared : row[x];
            }
        }
    }

    std::uint8_t Encode(int x, int y) const {
        float level = 0;
        for (int i = 0; i < kFieldOversampling * kFieldOversampling; ++i)
            level += LevelAt((x - kFieldSpread) * kFieldOversampling + i % kFieldOversampling,
                             (y - kFieldSpread) * kFieldOversampling + i / kFieldOversampling);
        // The squares have lost the side, so the coverage under the texel supplies the sign.
        const float distance = std::copysign(std::sqrt(_squaredDistances[y * _size.x + x]), level);
        return static_cast<std::uint8_t>(std::lround(kHalfCovered * (1 + distance / kFieldSpread)));
    }

    const GlyphImage& _coverage;
    // Must stay ahead of the distances, whose initialiser reads it.
    Vec2Int _size;
    std::vector<float> _squaredDistances;
};

} // namespace

GlyphImage MakeDistanceField(const GlyphImage& coverage) {
    return coverage.pixels.empty() ? GlyphImage{} : FieldBuilder(coverage).Build();
}

} // namespace zolvane
