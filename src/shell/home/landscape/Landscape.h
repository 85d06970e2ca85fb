#pragma once

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

#include <string_view>
#include <vector>

namespace zolvane {

class Node;
class ParticleEmitter;
class UIView_Butterfly;

/// The parts of the home screen's landscape that its intro and its wind act on. All the rest moves by itself.
struct Landscape {
    Node& crane;
    UIView_Butterfly& butterflyView;
    /// Holds the two emitters.
    Node& particlesView;
    ParticleEmitter& flowers;
    ParticleEmitter& wind;
    std::vector<Node*> leftFlowers;
    std::vector<Node*> rightFlowers;
    Node& waterfallGlow;
};

/// The wind shows itself once in every `windPeriod`.
Landscape BuildLandscape(Node& stage, Seconds windPeriod);

Sprite HomeSprite(std::string_view name);

} // namespace zolvane
