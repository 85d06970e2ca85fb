#pragma once

#include "engine/core/Task.h"
#include "framework/audio/AudioData.h"
#include "framework/events/Events.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class AnalyticsHandler;
class BoolVariable_Configurable;
class Condition_IsFirstGame;
class GameplayManager;
class HarmonyGroveHandler;
class UIStateBase;

/// Decides where the player lands when the main scene starts, and greets each return to the home screen.
class MainStateInitializer final : public UIBehaviour_Component {
public:
    struct Parts {
        /// Hidden the first time that a new player sees the screen, so that there is only one thing to tap.
        Node& topBarButtons;
        /// Moved down until its top edge is no higher than the limit.
        Node& playButtonsArea;
        Node& playButtonsTopView;
        Node& playButtonsTopLimitView;
    };

    struct References {
        GameplayManager& gameplayManager;
        AnalyticsHandler& analyticsHandler;
        const Condition_IsFirstGame& conditionIsFirstGame;
        const BoolVariable_Configurable& firstLaunchToGameplayConfig;
        SimpleEvent& onMainScreenShownEvent;
        UIStateBase& mainState;
        const IntVariable& playerLevelVariable;
        HarmonyGroveHandler& harmonyGroveHandler;
    };

    MainStateInitializer(Node& node, const Parts& parts, const References& references);

    void Activated() override;
    void Deactivated() override;

private:
    Task<> StartWithScene();
    void EnterFirstScreen();
    void ReloadView();
    void ReloadPlayButtonAreaPosition();

    Parts _parts;
    References _references;
    AudioData _music = AudioData::Music("music");
    AudioData _splashToHomeAudioData{"splash_to_home"};
    AudioData _homeAudioData{"home_enter"};
    bool _firstTransitionToHome = true;
};

} // namespace zolvane
