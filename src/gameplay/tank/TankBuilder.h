#pragma once

#include "engine/core/Math.h"

namespace zolvane {

class BoardManager;
class GameplayManager;
class MatchEffectPool;
class Node;
class UIView_Tank;

/// The tray, without its shadow.
inline constexpr Vec2 kTankSize{1012, 216};
inline constexpr float kTankSlotPitch = 116;

/// Builds the tank on that node, which has `kTankSize`.
UIView_Tank& BuildTank(Node& root, MatchEffectPool& matchEffects, BoardManager& boardManager,
                       GameplayManager& gameplayManager);

} // namespace zolvane
