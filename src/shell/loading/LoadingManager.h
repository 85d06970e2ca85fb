/*
 * Declares the component that runs the start of the game, with what it needs handed in through one
 * struct.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "framework/events/Events.h"

namespace zolvane {

class AnalyticsHandler;
class BoolVariable_Configurable;
class Condition_IsFirstGame;

/// Keeps the splash up until the systems have started, and then brings in the main scene.
class LoadingManager final : public Component {
public:
    // The reference members are not copies: their objects must stay alive while this component
    // uses them.
    struct References {
        SceneManager& scenes;
        SceneManager::Builder buildMainScene;
        SimpleEvent& onMainInitialized;
        std::function<bool()> areThemesInitialized;
        AnalyticsHandler& analyticsHandler;
        const Condition_IsFirstGame& conditionIsFirstGame;
        const BoolVariable_Configurable& firstLaunchToGameplayConfig;
    };

    LoadingManager(Node& node, References references);

protected:
    // The task is not kept, so nothing here waits for the loading or learns of its end.
    void Start() override { LoadYourAsyncScene(); }

private:
    void HandleOnInitializeCompleted();
    Task<> LoadYourAsyncScene();
    Task<> WaitForThemes();

    References _references;
    // Goes from false to true once and is not reset.
    bool _initializersFired = false;
};

} // namespace zolvane
