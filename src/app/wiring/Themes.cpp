/*
 * Wires up the theme choice in one constructor. The handler is built from the two id variables and
 * the config, which are then registered with the game data and the remote config. Analytics gets a
 * callback that asks the handler for the current ids, and the interface gets one that builds the
 * views later.
 */
#include "app/wiring/Themes.h"

#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"
#include "gameplay/themes/LivingBackground.h"
#include "gameplay/themes/ThemesScreen.h"

namespace zolvane {

Themes::Themes(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay, Analytics& analytics)
    : config(engine.assets), handler({
                                 .boardManager = gameplay.boardManager,
                                 .highlightFreeTilesVariable = gameplay.highlightFreeTiles,
                                 .tileFaceIdVariable = tileFaceId,
                                 .backgroundIdVariable = backgroundId,
                                 .quillmoreAutoInitializer = framework.initializer,
                                 .isFirstGameCondition = framework.isFirstGame,
                                 .themesDataConfig = config,
                                 .playerLevelVariable = framework.playerLevel,
                                 .tilesCollectionsDefinitionConfig = gameplay.tilesCollectionsDefinition,
                                 .tilesCollectionsProgressionConfig = gameplay.tilesCollectionsProgression,
                             }) {
    framework.gameData.Add(tileFaceId, backgroundId);
    framework.remoteConfig.Add(config);
    // The ids are read when the callback runs, not here. It holds `this`, so the object must stay
    // where it is.
    analytics.handler.sources.theme = [this] { return ThemeFacts{handler.TilesFaceId(), handler.BackgroundId()}; };

    interface.AddScreens([this, &interface, &gameplay](Node& canvas) {
        // The gameplay screen is looked up inside the callback, so it must have been built by the
        // time this runs.
        AddLivingBackground(gameplay.screen.value().background, handler);
        BuildThemesScreen(canvas, interface.states.themes, interface.states.home, handler, tabId);
    });
}

} // namespace zolvane
