#pragma once

namespace zolvane {

class Node;

/// The lake at dusk that is shown while the game starts. It may be up for half a second or for many, so it is complete
/// from its first frame and every movement in it loops.
void BuildSplashScreen(Node& canvas);

} // namespace zolvane
