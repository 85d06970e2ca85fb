#pragma once

namespace zolvane {

class Node;
class ThemesHandler;
struct Color;

/// Fills a window-sized node of a screen with the player's background: the scene, what drifts through its air, and two
/// boughs that sway at the top.
void AddLivingBackground(Node& parent, ThemesHandler& themesHandler);

/// The deepest colour of that background, for shades and panels laid over it.
Color BackgroundShade(int backgroundId);

} // namespace zolvane
