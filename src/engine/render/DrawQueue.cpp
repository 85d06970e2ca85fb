/*
 * Collects one frame's shapes and turns them into a sorted, batched `DrawList`. After `Begin`,
 * each `Add` call writes pixel vertices straight into the list and, if the shape is kept, appends
 * its indices, a request and a sorting key; `Finish` then sorts the keys and builds the batches.
 * The last camera, depth sorter and mask are remembered, so that what derives from them is worked
 * out only when they change. Requests refer to their vertices and indices by position, so both
 * arrays grow only at the end.
 */
#include "engine/render/DrawQueue.h"

#include "engine/render/DepthSorter.h"
#include "engine/render/SpriteMask.h"

#include <limits>

namespace zolvane {

namespace {
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// Indices are 16 bits and count from the request's first vertex, so 16384 quads use up 0 to 65535.
constexpr std::size_t kMaxQuadsInRequest = 0x10000 / 4;
/// In square pixels. Blending a smaller shape costs less than the draw call that would avoid it.
constexpr float kMinUnblendedArea = 200 * 200;

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}
} // namespace

/// Turns the vertices of one request into the back end's, and notes what the queue needs to know of them.
class DrawQueue::Projector {
public:
    // Only x and y of each column are kept. The material is held by reference and must outlive the
    // projector.
    Projector(const Mat4& toPixels, const Material& material, float alpha)
        : _right(toPixels[0]), _up(toPixels[1]), _origin(toPixels[3]), _material(material), _alpha(alpha) {}

    void Append(std::span<const Vertex> vertices, std::vector<PixelVertex>& projected) {
        for (const Vertex& vertex : vertices) {
            const Vec2 pixel = _origin + _right * vertex.position.x + _up * vertex.position.y;
            // Without a texture the coordinates are zero, which on an atlas page is the corner
            // filled with white.
            const Vec2 uv = _material.texture ? vertex.uv : Vec2();
            _bounds = {glm::min(_bounds.min, pixel), glm::max(_bounds.max, pixel)};
            projected.push_back(
                {pixel.x, pixel.y, 0, _material.effect.ValueAt(vertex.position), uv.x, uv.y, Tint(vertex.color)});
        }
    }

    const Rect& Bounds() const { return _bounds; }
    // This also holds when no vertex was appended, so an empty shape is dropped as well.
    bool IsTransparent() const { return _maxAlpha == 0; }

    // Reads the state's scissor and mask, so `Request` must have filled them in, and every vertex
    // must have been appended.
    void Describe(DrawState& state) const {
        state.texture = _material.texture;
        state.effect = _material.effect.kind;
        const bool opaque = _material.blend == Blend::Opaque && _minAlpha == 255 && !state.mask &&
                            state.effect != Effect::Kind::Erosion;
        // The area is that of the bounding box: 100 by 300 is 30000 and still blends, while an
        // opaque 200 by 200 reaches the limit and does not.
        state.blends = !opaque || _bounds.Size().x * _bounds.Size().y < kMinUnblendedArea;
        // A scissor that cuts nothing off is removed, because a differing scissor would keep the
        // shape out of its neighbours' batch.
        if (state.scissor && Encloses(*state.scissor, _bounds))
            state.scissor.reset();
    }

private:
    PackedColor Tint(const Color& color) {
        // Neighbouring vertices often share a colour. Repeating one cannot change the alpha range,
        // so skipping that is harmless.
        if (color == _lastColor)
            return _lastTint;
        _lastColor = color;
        _lastTint = Pack(color.WithAlpha(color.a * _alpha));
        // The range is taken before additive blending clears the alpha; otherwise every additive
        // shape would count as transparent.
        _minAlpha = std::min(_minAlpha, _lastTint.a);
        _maxAlpha = std::max(_maxAlpha, _lastTint.a);
        // Premultiplied colour without alpha covers nothing and only adds.
        if (_material.blend == Blend::Additive)
            _lastTint.a = 0;
        return _lastTint;
    }

    Vec2 _right;
    Vec2 _up;
    Vec2 _origin;
    const Material& _material;
    float _alpha;
    // Starts inside out, so that the first vertex sets both corners.
    Rect _bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    std::optional<Color> _lastColor;
    PackedColor _lastTint{};
    std::uint8_t _minAlpha = 255;
    std::uint8_t _maxAlpha = 0;
};

void DrawQueue::Begin(const Screen& screen) {
    _screen = screen;
    _list.pixels = screen.pixels;
    _list.pixelsPerCanvasUnit = screen.PixelsPerCanvasUnit();
    _list.vertices.clear();
    _list.masks.clear();
    _requests.clear();
    _indices.clear();
    _order.clear();
    // The same camera or sorter may have moved since the last frame, so an equal pointer proves
    // nothing. A remembered mask would also point into the list of masks just cleared.
    _camera = nullptr;
    _sorter = nullptr;
    _mask = nullptr;
}

void DrawQueue::AddQuads(const Inherited& inherited, const Mat4& transform, const Material& material,
                         std::span<const Quad> quads) {
    // Splits off full requests while too many quads remain: 40000 become 16384, 16384 and a last
    // 7232.
    for (; quads.size() > kMaxQuadsInRequest; quads = quads.subspan(kMaxQuadsInRequest))
        AddQuads(inherited, transform, material, quads.first(kMaxQuadsInRequest));

    const std::size_t firstVertex = _list.vertices.size();
    Projector projector(ToPixels(inherited, transform), material, inherited.alpha);
    for (const Quad& quad : quads)
        projector.Append(quad, _list.vertices);
    if (!KeepIfSeen(inherited, projector, firstVertex))
        return;

    // `Request` notes where the indices will start, so it must come before they are appended.
    projector.Describe(Request(inherited, transform[3], firstVertex, quads.size() * kQuadIndices.size()).state);
    for (std::size_t quad = 0; quad < quads.size(); ++quad)
        for (const std::uint16_t corner : kQuadIndices)
            _indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
}

void DrawQueue::AddTriangles(const Inherited& inherited, const Mat4& transform, const Material& material,
                             std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    const std::size_t firstVertex = _list.vertices.size();
    Projector projector(ToPixels(inherited, transform), material, inherited.alpha);
    projector.Append(vertices, _list.vertices);
    if (!KeepIfSeen(inherited, projector, firstVertex))
        return;

    projector.Describe(Request(inherited, transform[3], firstVertex, indices.size()).state);
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

// Reserves space for a caller that projects its own vertices, and culls nothing. The spans point
// into the queue's arrays, so they must be filled before another `Add` call can move those.
// `indexCount` includes the occluder's indices, which the request counts separately.
DrawQueue::Slot DrawQueue::AddProjected(const Inherited& inherited, Vec3 worldPosition, std::size_t vertexCount,
                                        std::size_t indexCount, std::size_t occluderIndexCount) {
    // `ToPixels` is not called on this path, so the camera must be applied here before `Scissor`
    // relies on it.
    LookThrough(*inherited.camera);
    const std::size_t firstVertex = _list.vertices.size();
    _list.vertices.resize(firstVertex + vertexCount);
    DrawRequest& request = Request(inherited, worldPosition, firstVertex, indexCount - occluderIndexCount);
    // A shape that is cut does not cover all it claims.
    if (!request.state.scissor && !request.state.mask)
        request.occluderIndexCount = static_cast<std::uint32_t>(occluderIndexCount);
    _indices.resize(_indices.size() + indexCount);
    return {std::span(_list.vertices).last(vertexCount), std::span(_indices).last(indexCount)};
}

Mat4 DrawQueue::ToPixels(const Inherited& inherited, const Mat4& transform) {
    LookThrough(*inherited.camera);
    // This scales the whole matrix, w included, so the next line sets w back to 1 as it shifts the
    // origin.
    Mat4 toPixels = transform * _pixelsPerWorldUnit;
    toPixels[3] = Vec4(Vec2(toPixels[3]) + _worldOriginPixel, toPixels[3].z, 1);
    return toPixels;
}

// The result refers to the queue's own list, which the next `Begin` starts to overwrite.
const DrawList& DrawQueue::Finish() {
    SortForPainting(_order);
    BuildBatches(_requests, _order, _indices, _list);
    return _list;
}

void DrawQueue::LookThrough(const Camera& camera) {
    if (std::exchange(_camera, &camera) == &camera)
        return;
    // A view 10 units high on 1000 pixels gives 100 pixels a unit; if its left edge is at -5,
    // world x 0 falls on pixel 500.
    const Rect view = camera.View(_screen.pixels);
    _pixelsPerWorldUnit = _screen.pixels.y / view.Size().y;
    _worldOriginPixel = -view.min * _pixelsPerWorldUnit;
}

bool DrawQueue::KeepIfSeen(const Inherited& inherited, const Projector& projector, std::size_t firstVertex) {
    const Rect window = Scissor(inherited).value_or(Rect{{}, _screen.pixels});
    const bool seen = !projector.IsTransparent() && Overlap(window, projector.Bounds());
    // The shape's vertices are the last in the list, so cutting it back removes exactly those.
    if (!seen)
        _list.vertices.resize(firstVertex);
    return seen;
}

// The vertices must be in the list already, since their count is measured from its end.
DrawRequest& DrawQueue::Request(const Inherited& inherited, Vec3 worldPosition, std::size_t firstVertex,
                                std::size_t indexCount) {
    Place(inherited, worldPosition);
    return _requests.emplace_back(DrawRequest{
        .state = {.scissor = Scissor(inherited), .mask = MaskIndex(inherited)},
        .firstVertex = static_cast<std::uint32_t>(firstVertex),
        .vertexCount = static_cast<std::uint32_t>(_list.vertices.size() - firstVertex),
        .firstIndex = static_cast<std::uint32_t>(_indices.size()),
        .indexCount = static_cast<std::uint32_t>(indexCount),
    });
}

void DrawQueue::Place(const Inherited& inherited, Vec3 worldPosition) {
    const auto request = static_cast<std::uint32_t>(_requests.size());
    DrawOrder order{.sorting = inherited.sorting, .place = request, .request = request};
    // Shapes added in a row under one sorter share the first one's place, so that depth can decide
    // between them: requests 4, 5 and 6 all get place 4. Without a sorter the place is the
    // request's own number, which keeps the order of adding.
    const bool sameSorter = std::exchange(_sorter, inherited.depthSorter) == inherited.depthSorter;
    if (_sorter) {
        if (sameSorter)
            order.place = _order.back().place;
        else
            _sorterPlane = _sorter->Plane();
        order.depth = glm::dot(_sorterPlane, Vec4(worldPosition, 1));
        order.worldZ = worldPosition.z;
        // A broken transform must not break the ordering that the sort relies on.
        if (!std::isfinite(order.depth))
            order.depth = order.worldZ = 0;
    }
    _order.push_back(order);
}

// Uses the scale and origin that `LookThrough` last set. Edges are rounded to whole pixels and
// kept on the screen, so 10.4 to 20.6 becomes 10 to 21; a clip that is inside out becomes empty,
// not negative.
std::optional<Rect> DrawQueue::Scissor(const Inherited& inherited) const {
    if (!inherited.clip)
        return {};
    const auto toPixel = [this](Vec2 world) {
        return glm::clamp(glm::round(world * _pixelsPerWorldUnit + _worldOriginPixel), Vec2(), _screen.pixels);
    };
    const Vec2 min = toPixel(inherited.clip->min);
    return Rect{min, glm::max(min, toPixel(inherited.clip->max))};
}

std::optional<std::size_t> DrawQueue::MaskIndex(const Inherited& inherited) {
    if (!inherited.mask)
        return {};
    // Shapes in a row under one mask share an entry, even with unmasked shapes between them. Going
    // from one mask to another and back adds a third entry, so the last one is always the current
    // mask's.
    if (std::exchange(_mask, inherited.mask) != inherited.mask)
        _list.masks.push_back(_mask->State(ToPixels(inherited, _mask->Shape().WorldMatrix())));
    return _list.masks.size() - 1;
}

} // namespace zolvane
