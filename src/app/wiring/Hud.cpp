/*
 * Queues a builder that puts the top bar and the messages on the existing game screen, not on the
 * canvas it receives, and keeps the top bar's address.
 */
#include "app/wiring/Hud.h"

#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "gameplay/hud/HudBuilder.h"

namespace zolvane {

Hud::Hud(Framework& framework, Interface& interface, Gameplay& gameplay) {
    interface.AddScreens([this, &framework, &gameplay](Node&) {
        topBar = &BuildTopBar(*gameplay.screen, gameplay.boardManager, framework.playerLevel);
        BuildGameplayMessages(*gameplay.screen, gameplay.boardManager);
    });
}

} // namespace zolvane
