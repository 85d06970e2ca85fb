/*
 * Sets up the saved stock and use count of each power-up, the handler that spends them and the
 * buttons on the game screen. The saved array is the single source: the handler and the buttons
 * get maps of pointers into it, and the constructor registers its entries as saved data and as
 * items. The buttons are made later, in a queued builder, because they need the game screen.
 */
#include "app/wiring/PowerUpsWiring.h"

#include "app/wiring/Ads.h"
#include "app/wiring/Analytics.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Interface.h"
#include "engine/Engine.h"
#include "framework/look/FontAssets.h"
#include "framework/look/Pictures.h"
#include "gameplay/powerups/effects/PowerUpParticles.h"

namespace zolvane {

namespace {

// Lets text show the ad icon and each power-up's icon inline. The power-up sprites go by the same
// KeyOf text as the items, so a change to it affects both.
void AddInlineSprites(Typesetter& typesetter) {
    typesetter.SetInlineSprite(FontAssets::kAdSprite, PowerUpSprite("inline_ad"));
    for (const PowerUps powerUp : kPowerUps)
        typesetter.SetInlineSprite(std::string(KeyOf(powerUp)), CommonSprite(PowerUpIconName(powerUp)));
}

} // namespace

// Both saved names are derived from the key: a key "abc" would give "PowerUps_Stock_abc" and
// "PowerUps_Uses_abc". Changing what KeyOf returns would therefore change the names that the
// values are stored under.
PowerUpsWiring::Saved::Saved(PowerUps powerUp)
    : powerUp(powerUp), stock(fmt::format("PowerUps_Stock_{}", KeyOf(powerUp)), std::string(KeyOf(powerUp))),
      uses(fmt::format("PowerUps_Uses_{}", KeyOf(powerUp))) {}

// Picks one member out of every saved entry, so &Saved::stock gives a map from power-up to its
// stock. The pointers lead into the saved array, which must be declared before the handler and
// must stay where it is. If a power-up were listed twice, the later entry would replace the
// earlier one in the map.
template <typename Variable>
std::map<PowerUps, Variable*> PowerUpsWiring::EachOf(Variable Saved::*member) {
    std::map<PowerUps, Variable*> variables;
    for (Saved& each : saved)
        variables[each.powerUp] = &(each.*member);
    return variables;
}

PowerUpsWiring::PowerUpsWiring(Engine& engine, Framework& framework, Interface& interface, Gameplay& gameplay,
                               Analytics& analytics, Ads& ads)
    : config(engine.assets), callToActionConfig(engine.assets),
      handler({
          .playerLevelVariable = framework.playerLevel,
          .clearBarTutorialActiveVariable = clearBarTutorialActive,
          .boardManager = gameplay.boardManager,
          .gameplayManager = gameplay.gameplayManager,
          .inputsHandler = gameplay.inputs,
          .analyticsHandler = analytics.handler,
          .selectedTileIdVariable = gameplay.selectedTileId,
          .resources = EachOf(&Saved::stock),
          .conditionIsFirst = framework.isFirstGame,
          .onSystemsInitializedEvent = framework.initializer.MainInitHandled,
          .onGameplayReadyEvent = gameplay.gameplayReady,
          .powerUpsDataConfig = config,
      }) {
    framework.remoteConfig.Add(config, callToActionConfig);
    // Five power-ups make ten saved values and five items. Each item points at the stock itself,
    // so granting the item and using the power-up work on one count.
    for (Saved& each : saved) {
        const std::string key(KeyOf(each.powerUp));
        framework.gameData.Add(each.stock, each.uses);
        framework.items.Add({key, &each.stock, PowerUpIconName(each.powerUp)});
    }

    const PowerUpButtons::References references{
        .button = {.adsDisplayHandler = ads.handler,
                   .analyticsHandler = analytics.handler,
                   .powerUpsHandler = handler,
                   .hapticSystem = framework.haptics},
        .callToAction = {.gameState = interface.states.game,
                         .powerUpsHandler = handler,
                         .boardManager = gameplay.boardManager,
                         .selectedTileIdVariable = gameplay.selectedTileId,
                         .callToActionConfig = callToActionConfig,
                         .onGameplayReadyEvent = gameplay.gameplayReady},
        .inputsHandler = gameplay.inputs,
        .usageCounters = EachOf(&Saved::uses),
    };
    // The references are copied in, since the local is gone by then; the copied map of counters
    // still points into the saved array.
    interface.AddScreens([this, &engine, &gameplay, references](Node&) {
        AddInlineSprites(engine.typesetter);
        buttons.emplace(*gameplay.screen, references);
    });
}

} // namespace zolvane
