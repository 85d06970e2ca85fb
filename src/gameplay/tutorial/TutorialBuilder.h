/*
 * Declares the call that builds the tutorial on a game screen.
 */
#pragma once

#include "gameplay/tutorial/UI_GameplayTutorial.h"

namespace zolvane {

struct GameScreen;

UI_GameplayTutorial& BuildTutorial(const GameScreen& screen, const UI_GameplayTutorial::References& references);

} // namespace zolvane
