#pragma once

namespace zolvane {

class Node;
class UIView_Butterfly;

// The animals of the home screen. `parent` has its middle on the landscape's.

void AddBirds(Node& parent);
Node& AddCrane(Node& parent);
UIView_Butterfly& AddButterfly(Node& parent);

} // namespace zolvane
