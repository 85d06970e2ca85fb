#pragma once

#include "board/tiles/TileData.h"
#include "engine/core/Task.h"
#include "framework/config/ClearBarTutorialDataConfig.h"
#include "framework/events/Events.h"
#include "framework/events/HighlightObjectEvent.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

#include <string>
#include <vector>

namespace zolvane {

class AnalyticsHandler;
class BoardManager;
class Canvas;
class CanvasGroup;
class InputsHandler;
class Label;
class UIView_Tank;
class UIView_TileForceClick;

/// Teaches the game inside its levels.
///
/// A *lesson* belongs to a level, by the board's `TutorialId`: the fader dims all but the tiles it is about, and only
/// those can be tapped. The *clear-bar help* comes on any early level, when the tank is nearly full.
class UI_GameplayTutorial final : public UIBehaviour_Component {
public:
    /// The panel's height on the first level.
    static constexpr float TopPositionY = 1040;

    struct Parts {
        Node& view;
        Label& messageView;
        UIView_Tank& tankView;
        Canvas& tankCanvas;
        std::vector<Node*> clearBarViews;
        /// Fades the last of those, which asks for a tap.
        CanvasGroup& clearBarPrompt;
        /// The panel goes no higher.
        const Node& topPointView;
        UIView_TileForceClick& pointer;
    };

    struct References {
        const IntVariable& playerLevelVariable;
        HighlightObjectEvent& onHighlightObjectEvent;
        SimpleEvent& onDeactivateHighlightEvent;
        BoardManager& boardManager;
        InputsHandler& inputsHandler;
        AnalyticsHandler& analyticsHandler;
        /// How often the clear-bar help was given.
        IntVariable& clearBarTutorialCounter;
        BoolVariable& clearBarTutorialActiveVariable;
        const ClearBarTutorialDataVariable_Configurable& clearBarTutorialConfig;
    };

    UI_GameplayTutorial(Node& node, Parts parts, const References& references);

    void Activated() override;
    void Deactivated() override;

    /// Shows the step that fits the board as it stands.
    void TryShowTutorial();
    /// Takes away all that belongs to the board in play.
    void Reset(bool hideMainMessage);

private:
    // The panel and the fader: UI_GameplayTutorial.cpp
    void OnMoveToTankCompleted();
    void ShowPanel(const std::string& key, float y);
    void HidePanel();
    void SetYPosition(float y);
    void ShowFader(const HighlightData& highlight);
    void HideFader();
    void SetTankCanvasState(bool state, Seconds delay = 0s);
    void SetTutorialOverlay(const TileList& tiles, bool value) const;

    // The lessons: UI_GameplayTutorialLessons.cpp
    void ShowLesson();
    bool IsFirstLevel() const;
    std::string InputBlockerId() const;
    void ShowFirstLevelTutorial();
    void ShowTilesTypeTutorial(TileType type);
    void ShowEffectTilesTutorial();
    /// Where the tank stands while a lesson holds the board. Over the fader its extra-slot button would take taps.
    enum class LessonTank { UnderFader, OverFader };
    void PresentLesson(const TileList& tiles, const std::string& key, float panelY, LessonTank tank);
    void EndLesson();
    bool IsLessonAtDeadEnd() const;
    /// A lesson of special tiles is still to be finished on this board.
    bool HasLessonToTeach() const;

    // The clear-bar help: UI_GameplayTutorialClearBar.cpp
    bool IsClearBarHelpDue() const;
    void GiveClearBarHelp();
    Task<> ShowClearBarTutorial(TileList tiles);
    void OnClearBarExplained(const TileList& tiles);
    void HideClearBarExplanation();
    void ContinueClearBarTutorial();
    void HighlightClearBarTutorialTiles(const TileList& tiles, bool forceClick);
    void CheckForceClickViewState();

    Parts _parts;
    References _references;
    BoardManager& _boardManager;

    bool _isFaderShown = false;
    /// The triples forced so far.
    int _clearBarTutorialStep = 0;
    Task<> _clearBarExplanation;
    Task<> _tankLowering;
};

} // namespace zolvane
