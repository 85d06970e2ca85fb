#include "engine/render/DrawRequest.h"

#include "engine/render/Texture.h"

#include <limits>

namespace zolvane {

namespace {
/// Depths this close, in the sorter's units, differ only by rounding.
constexpr float kSameDepth = 0.05f;
/// An untextured pixel costs half as much as a textured one, so a longer run than this earns a draw call of its own.
constexpr std::uint32_t kMaxBorrowedIndices = 3000;

bool SharePlace(const DrawOrder& a, const DrawOrder& b) {
    return a.sorting == b.sorting && a.place == b.place;
}

/// Whether an untextured batch can be drawn as part of a textured one, from its white corner.
bool CanBorrowTexture(const Batch& plain, const Batch& textured) {
    const DrawState& own = plain.state;
    const DrawState& other = textured.state;
    return !own.texture && plain.indexCount <= kMaxBorrowedIndices && other.texture &&
           other.texture->HasWhiteCorner() && own.DiffersOnlyInTexture(other);
}

void MergePlainBatches(std::vector<Batch>& batches) {
    std::size_t kept = 0;
    for (const Batch& batch : batches) {
        Batch* last = kept > 0 ? &batches[kept - 1] : nullptr;
        if (last && CanBorrowTexture(*last, batch))
            last->state = batch.state;
        if (last && (last->state == batch.state || CanBorrowTexture(batch, *last)))
            last->indexCount += batch.indexCount;
        else
            batches[kept++] = batch;
    }
    batches.resize(kept);
}

/// A batch, and the pixels that each of the runs gathered in it may touch.
struct PlacedBatch {
    Batch batch;
    std::vector<Rect> areas;

    bool Touches(const Rect& area) const {
        return std::ranges::any_of(areas, [&](const Rect& own) { return !own.Intersection(area).IsEmpty(); });
    }
};

Rect AreaOf(const Batch& batch, const DrawList& list) {
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const std::uint32_t index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
        const Vec2 pixel(list.vertices[index].x, list.vertices[index].y);
        area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
    }
    return area;
}

/// Lets a batch join an earlier one of its kind when it overlaps nothing drawn in between, so that a row of labelled
/// buttons takes two draw calls rather than two each.
void GatherSeparateBatches(DrawList& list) {
    std::vector<PlacedBatch> placed;
    for (const Batch& batch : list.batches) {
        const Rect area = AreaOf(batch, list);
        const auto stop = std::find_if(placed.rbegin(), placed.rend(), [&](const PlacedBatch& earlier) {
            return earlier.batch.state == batch.state || earlier.Touches(area);
        });
        if (stop == placed.rend() || stop->batch.state != batch.state) {
            placed.push_back({batch, {area}});
            continue;
        }
        const auto own = list.indices.begin() + batch.firstIndex;
        std::rotate(list.indices.begin() + stop->batch.firstIndex + stop->batch.indexCount, own,
                    own + batch.indexCount);
        stop->batch.indexCount += batch.indexCount;
        stop->areas.push_back(area);
        for (auto passed = placed.rbegin(); passed != stop; ++passed)
            passed->batch.firstIndex += batch.indexCount;
    }
    list.batches.resize(placed.size());
    std::ranges::transform(placed, list.batches.begin(), &PlacedBatch::batch);
}
} // namespace

void SortForPainting(std::span<DrawOrder> order) {
    std::sort(order.begin(), order.end(), [](const DrawOrder& a, const DrawOrder& b) {
        if (a.sorting != b.sorting)
            return a.sorting < b.sorting;
        return a.place != b.place ? a.place < b.place : a.depth > b.depth;
    });

    for (auto first = order.begin(); first != order.end();) {
        const auto end = std::find_if(first + 1, order.end(), [&](const DrawOrder& each) {
            return !SharePlace(*first, each) || first->depth - each.depth > kSameDepth;
        });
        std::sort(first, end, [](const DrawOrder& a, const DrawOrder& b) {
            return a.worldZ != b.worldZ ? a.worldZ > b.worldZ : a.request < b.request;
        });
        first = end;
    }
}

void BuildBatches(std::span<const DrawRequest> requests, std::span<const DrawOrder> order,
                  std::span<const std::uint16_t> indices, DrawList& list) {
    list.indices.resize(indices.size());
    std::uint32_t written = 0;
    const auto append = [&](const DrawRequest& request, std::uint32_t skipped, std::uint32_t count) {
        const std::uint16_t* from = indices.data() + request.firstIndex + skipped;
        std::transform(from, from + count, list.indices.data() + written,
                       [base = request.firstVertex](std::uint16_t index) { return base + index; });
        written += count;
    };

    for (const DrawRequest& request : requests)
        append(request, request.indexCount, request.occluderIndexCount);
    list.occluderIndexCount = written;

    list.batches.clear();
    const float rankStep = 1 / static_cast<float>(order.size() + 1);
    float rank = 0;
    for (const DrawOrder& next : order) {
        const DrawRequest& request = requests[next.request];
        rank += rankStep;
        for (PixelVertex& vertex : std::span(list.vertices).subspan(request.firstVertex, request.vertexCount))
            vertex.rank = rank;

        if (list.batches.empty() || list.batches.back().state != request.state)
            list.batches.push_back({request.state, written});
        list.batches.back().indexCount += request.indexCount;
        append(request, 0, request.indexCount);
    }
    MergePlainBatches(list.batches);
    GatherSeparateBatches(list);
}

} // namespace zolvane
