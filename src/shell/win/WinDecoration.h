#pragma once

#include "engine/render/Sprite.h"
#include "shell/win/UIAnimation_WinScreen.h"

namespace zolvane {

class Label;

// The win screen's ornaments.

Sprite WinSprite(std::string_view name);

/// The two boughs of blossom at the top corners of the window.
std::vector<Node*> AddWinBranches(Node& root);
UIAnimation_WinScreen::Ribbon AddWinRibbon(Node& stage);

struct WinMedal {
    Node& panel;
    Label& number;
};

WinMedal AddWinMedal(Node& stage);
/// What an adventure shows in the medal's place.
Node& AddWinAdventureEmblem(Node& stage);
/// Petals thrown inwards from one side: -1 is the left, 1 the right.
ParticleEmitter& AddWinSideBurst(Node& stage, float side);

} // namespace zolvane
