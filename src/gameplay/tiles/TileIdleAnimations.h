#pragma once

namespace zolvane {

class Owner;
class TileData;
struct TileBody;

/// What makes a special tile catch the eye while it just lies there: an item floats, and light crosses ice and frames.
namespace TileIdleAnimations {

/// Clears what the body's last tile left behind. The new animations end with the owner.
void Start(Owner& owner, const TileData& tile, const TileBody& body);

} // namespace TileIdleAnimations

} // namespace zolvane
