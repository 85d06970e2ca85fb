/*
 * Holds the whole game as one object. Its members are built in the order they are declared, each
 * given the earlier ones it needs, and destroyed in reverse, so a part goes before those it was
 * given. The options enter only through the engine and the services; the other parts are wired
 * from members alone. Once all are built, the constructor's body loads the first scene.
 */
#pragma once

#include "app/Options.h"
#include "app/wiring/Ads.h"
#include "app/wiring/Adventures.h"
#include "app/wiring/Analytics.h"
#include "app/wiring/Collection.h"
#include "app/wiring/Daily.h"
#include "app/wiring/Debug.h"
#include "app/wiring/Framework.h"
#include "app/wiring/Gameplay.h"
#include "app/wiring/Grove.h"
#include "app/wiring/GroveViews.h"
#include "app/wiring/Guidance.h"
#include "app/wiring/Home.h"
#include "app/wiring/Hud.h"
#include "app/wiring/Interface.h"
#include "app/wiring/LevelOffers.h"
#include "app/wiring/NoAds.h"
#include "app/wiring/Player.h"
#include "app/wiring/PowerUpsWiring.h"
#include "app/wiring/Rewards.h"
#include "app/wiring/RiverRace.h"
#include "app/wiring/Services.h"
#include "app/wiring/StarterPack.h"
#include "app/wiring/Themes.h"
#include "app/wiring/TileViews.h"
#include "app/wiring/Win.h"
#include "app/wiring/Wisdom.h"
#include "engine/Engine.h"

namespace zolvane {

/// The whole game: the engine, and everything that is wired up on it. Destroying it and building another on the same
/// data directory is a restart.
class Game {
public:
    /// Throws `StartupError`.
    explicit Game(const Options& options);
    ~Game();

    // Each member may use those above it. The scenes are emptied before any of them is destroyed.
    Engine engine;
    // Has no initialiser here because it needs the options, which only the constructor has.
    Services services;
    Framework framework{engine, services};
    Interface interface { engine, services, framework };
    Rewards rewards{engine, framework, interface};
    Gameplay gameplay{engine, framework, interface};
    Hud hud{framework, interface, gameplay};
    Player player{engine, framework, interface, gameplay};
    Analytics analytics{framework, gameplay, player};
    Grove grove{engine, framework, interface, gameplay, rewards, analytics};
    Ads ads{engine, framework, interface, gameplay, analytics};
    Themes themes{engine, framework, interface, gameplay, analytics};
    TileViews tileViews{framework, interface, gameplay, themes};
    // Takes the ads and is itself given to the guidance, so it has to stay between the two.
    PowerUpsWiring powerUps{engine, framework, interface, gameplay, analytics, ads};
    Guidance guidance{engine, framework, interface, gameplay, analytics, ads, powerUps};
    Home home{engine, framework, interface, gameplay, analytics, grove};
    NoAds noAds{engine, framework, interface, gameplay, ads, guidance, home};
    StarterPack starterPack{engine, framework, interface, analytics, guidance, home, noAds};
    LevelOffers levelOffers{engine, framework, interface, gameplay, rewards, analytics, ads, guidance};
    Collection collection{interface, themes, home};
    Daily daily{framework, interface, gameplay, hud, analytics, themes, home, collection};
    Win win{engine, framework, interface, gameplay, rewards, analytics, ads, grove};
    // Apart from the grove because of the order: the win needs the grove, and these views need the
    // win, so a single member could not stand in both places.
    GroveViews groveViews{framework, interface, gameplay, rewards, analytics, ads, grove, home, win};
    RiverRace riverRace{engine, framework, interface, gameplay, rewards, home, win};
    Wisdom wisdom{engine, framework, interface, gameplay, rewards, analytics, themes, hud, home, win, collection};
    Adventures adventures{engine, framework, interface, gameplay, rewards, themes, hud, home, collection};
    // Takes the wisdom, among others, so it can come no earlier than just after it.
    Debug debug{engine, framework, interface, gameplay, player, grove, noAds, levelOffers, daily, wisdom};

private:
    // Runs as a callback that holds this Game's address, so the object must stay where it was
    // built.
    Task<> BuildLoadingScene(Scene& scene);
};

} // namespace zolvane
