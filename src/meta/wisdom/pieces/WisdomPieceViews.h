#pragma once

#include "meta/wisdom/pieces/UIView_WisdomProgressView.h"
#include "meta/wisdom/pieces/UIView_WisdomTileCollectedMessage.h"

namespace zolvane {

class LocalizationSystem;
class UIView_WisdomDuplicates;
class UIView_WisdomResultScreen;
class UIVIew_GameplayTopBar;
struct GameScreen;
struct WinPanels;

/// What the builders of the wisdom challenge's views draw on.
struct WisdomViewReferences {
    WisdomChallengeHandler& handler;
    const ThemesHandler& themesHandler;
    BoardManager& boardManager;
    LocalizationSystem& localization;
};

/// Of the grid's panel, at a scale of 1.
inline constexpr float kWisdomGridSide = 620;

UIView_WisdomProgressView& AddWisdomGrid(Node& parent, Vec2 position, const WisdomViewReferences& references,
                                         const UIView_WisdomProgressView::Options& options);
/// A heading over a bar with a chest at its end.
UIView_WisdomDuplicates& AddWisdomDuplicates(Node& parent, Vec2 position, float width, const char* heading,
                                             const WisdomChallengeHandler& handler);

/// The top bar's slot, the duplicate note and the first piece's message.
UIView_WisdomTileCollectedMessage& BuildWisdomLevelViews(Node& canvas, const GameScreen& screen,
                                                         const UIVIew_GameplayTopBar& topBar, UIStateBase& messageState,
                                                         const WisdomViewReferences& references);
UIView_WisdomResultScreen& BuildWisdomResultBlock(Node& place, const WinPanels& panels,
                                                  const WisdomViewReferences& references);

} // namespace zolvane
