#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/MeshRenderer.h"

namespace zolvane {

/// A board as the game draws it, with none of its rules: 150 blocks with five sprites each over a background.
class TileStack {
public:
    explicit TileStack(Node& canvas);

    const std::vector<Node*>& Tiles() const { return _tiles; }

private:
    void AddTile(Node& board, Vec3 position);

    std::shared_ptr<const Atlas> _atlas;
    std::shared_ptr<const Mesh> _block;
    std::vector<Node*> _tiles;
};

} // namespace zolvane
