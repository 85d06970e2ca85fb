#pragma once

#include "meta/grove/entry/UIButton_MultiplyHarmonyGrovesTiles.h"
#include "shell/win/WinPanels.h"

namespace zolvane {

struct WinScreen;

/// Builds the grove's block and its multiply button into their places. The result lives as long as the screen.
IWinGrovePanel& AddWinGrovePanel(const WinScreen& screen,
                                 const UIButton_MultiplyHarmonyGrovesTiles::References& references);

} // namespace zolvane
