#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Inherited.h"

#include <span>

namespace zolvane {

/// One shape in the draw queue.
struct DrawRequest {
    DrawState state;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    /// Those that are drawn; the occluder's follow them.
    std::uint32_t indexCount = 0;
    std::uint32_t occluderIndexCount = 0;
};

/// Where a request comes in the frame.
struct DrawOrder {
    Sorting sorting;
    /// Its place in the walk of the tree. All that one `DepthSorter` orders share a place.
    std::uint32_t place = 0;
    /// Along the sorter's axis.
    float depth = 0;
    float worldZ = 0;
    std::uint32_t request = 0;
};

/// Back to front.
void SortForPainting(std::span<DrawOrder> order);

/// Fills in the list's indices, batches and vertex ranks.
void BuildBatches(std::span<const DrawRequest> requests, std::span<const DrawOrder> order,
                  std::span<const std::uint16_t> indices, DrawList& list);

} // namespace zolvane
