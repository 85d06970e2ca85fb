#pragma once

#include "engine/core/Math.h"
#include "meta/daily/CalendarDate.h"

namespace zolvane {

class DailyChallengeHandler;
class Image;
class Node;

/// Empty until `ShowMonthTrophy`.
Image& AddTrophyPicture(Node& parent, Vec2 position, float side);
/// Turning rays and sparks, to go behind a picture of that size.
Node& AddTrophyRadiance(Node& parent, Vec2 position, float side);

void ShowMonthTrophy(Image& picture, const DailyChallengeHandler& handler, CalendarDate date);

} // namespace zolvane
