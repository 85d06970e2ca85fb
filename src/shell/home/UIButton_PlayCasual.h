#pragma once

#include "engine/core/Color.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class AnalyticsHandler;
class GameplayManager;
class HapticSystem;
class Image;
class InputsHandler;
class Label;
class LevelsReader;
class UIAnimation_PortalTransition;

/// The home screen's play button. It shows how hard the next level is, and starts or continues that level.
class UIButton_PlayCasual final : public UIBehaviour_Component {
public:
    struct References {
        const IntVariable& playerLevelVariable;
        GameplayManager& gameplayManager;
        InputsHandler& inputsHandler;
        const LevelsReader& levelsReader;
        const HapticSystem& hapticSystem;
        AnalyticsHandler& analyticsHandler;
    };

    struct Look {
        Sprite background;
        Color textOutline;
        /// The key of the difficulty's name, or empty.
        std::string difficulty;
    };

    struct Parts {
        Image& backgroundView;
        Label& levelTextView;
        Label& difficultyTextView;
        Look defaultLevel;
        Look hardLevel;
        Look veryHardLevel;
        /// With none, the level starts at once.
        UIAnimation_PortalTransition* portal;
    };

    /// `source` is what a new game is reported to have been started from.
    UIButton_PlayCasual(Node& node, std::string source, Parts parts, const References& references);

    void Activated() override;
    void Deactivated() override;
    /// A press during the transition is ignored.
    void OnButtonClicked();

private:
    const Look& LookOfNextLevel() const;
    void ReloadView();
    Task<> Play();

    std::string _source;
    Parts _parts;
    References _references;
    Task<> _press;
};

/// The "next" control.
Node& AddPlayButton(Node& parent, Vec2 position, UIAnimation_PortalTransition& portal,
                    const UIButton_PlayCasual::References& references);

} // namespace zolvane
