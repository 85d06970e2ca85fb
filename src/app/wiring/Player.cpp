#include "app/wiring/Player.h"

#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"

namespace zolvane {

Player::Player(Engine& engine, Framework& framework, Interface&, Gameplay& gameplay)
    : settingsDefaults(engine.assets),
      settings({
          .settingsVariables = {{Settings::Sounds, framework.soundsSetting},
                                {Settings::Music, framework.musicSetting},
                                {Settings::Vibrations, framework.vibrationsSetting},
                                {Settings::HighlightFreeTiles, gameplay.highlightFreeTiles},
                                {Settings::AutoComplete, gameplay.autoCompleteSetting},
                                {Settings::DragAndDrop, dragAndDropSetting}},
          .onSystemsInitialized = framework.initializer.MainInitHandled,
          .isFirstGameCondition = framework.isFirstGame,
          .settingsDefaultsConfig = settingsDefaults,
      }) {
    framework.gameData.Add(dragAndDropSetting);
    framework.remoteConfig.Add(settingsDefaults);
}

} // namespace zolvane
