/*
 * Builds the tutorial's nodes under the screen's tutorial node and hands them to a
 * UI_GameplayTutorial as its parts. The lesson panel and the clear-bar warning share one helper
 * for their paper and crane. The tank is the screen's own, and only gets a canvas if it has none.
 * The board's reset signal is then tied to the tutorial's Reset.
 */
#include "gameplay/tutorial/TutorialBuilder.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "framework/look/Panels.h"
#include "framework/look/Pictures.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/screen/GameScreen.h"
#include "gameplay/tutorial/UIView_TileForceClick.h"

namespace zolvane {

namespace {

/// The panel's heights are counted from here, which brings it down between the top bar and the tiles.
constexpr Vec2 kLessonPanelOrigin{0, -220};
// Measured from the tutorial's root, not from the lesson origin. A panel at 1040 stands at 1040 -
// 220 = 820 and fits; one at 1060 would stand at 840 and is brought down to 825.
constexpr Vec2 kLessonPanelTop{0, 825};
constexpr Vec2 kLessonPanelSize{1000, 250};

constexpr float kGuideRoom = 236;
constexpr Vec2 kWarningPosition{0, -330};
constexpr Vec2 kWarningSize{1000, 300};
constexpr Vec2 kWarningArrowPosition{290, -200};
constexpr Vec2 kPromptPosition{0, -60};

struct GuidePanel {
    Node& node;
    Label& text;
};

/// Paper on which the crane speaks.
GuidePanel AddGuidePanel(Node& parent, Wording wording, Vec2 position, Vec2 size) {
    Node& panel = AddPanel(parent, PanelLook::Paper, position, size);
    // Centres the picture in the strip at the panel's left, then moves it 16 inwards: for a width
    // of 1000, (236 - 1000) / 2 + 16 = -366.
    AddPicture(panel, LoadSprite("ui/tutorial", "guide"), {(kGuideRoom - size.x) / 2 + 16, 0});
    Label& text = AddLabel(panel, std::move(wording), {}, {}, styles::Body(50));
    // The first inset, 236 + 16 = 252, keeps the words clear of the picture.
    text.GetNode().Stretch({kGuideRoom + 16, 36, 48, 40});
    return {panel, text};
}

Node& AddClearBarWarning(Node& parent) {
    Node& panel = AddGuidePanel(parent, "tutorial_clear_bar", kWarningPosition, kWarningSize).node;
    AddGlyph(panel, "icon_arrow_down", kWarningArrowPosition, 104, palette::kHalo);
    return panel;
}

// The hand is a child of the pointer's node, so it can be moved and hidden while that node stays
// put as its frame of reference.
UIView_TileForceClick& AddForceClickPointer(Node& parent) {
    Node& root = parent.AddChild("TileForceClick");
    return root.Add<UIView_TileForceClick>(AddPicture(root, CommonSprite("hand")).GetNode());
}

} // namespace

UI_GameplayTutorial& BuildTutorial(const GameScreen& screen, const UI_GameplayTutorial::References& references) {
    Node& root = screen.tutorial;
    const GuidePanel panel = AddGuidePanel(root.AddChild("Lesson", kLessonPanelOrigin), {}, {}, kLessonPanelSize);
    Node& prompt = AddLabel(root, "tap_to_continue", kPromptPosition, {900, 90}, styles::Title(56)).GetNode();

    // The prompt goes last in clearBarViews and has its own CanvasGroup, so it can fade in after
    // the warning is already up.
    UI_GameplayTutorial::Parts parts{.view = panel.node,
                                     .messageView = panel.text,
                                     .tankView = screen.tank,
                                     .tankCanvas = screen.tank.GetNode().FindOrAdd<Canvas>(),
                                     .clearBarViews = {&AddClearBarWarning(root), &prompt},
                                     .clearBarPrompt = prompt.Add<CanvasGroup>(),
                                     .topPointView = root.AddChild("TopPoint", kLessonPanelTop),
                                     .pointer = AddForceClickPointer(root)};
    // Added once all parts exist, because the constructor hides the panel and the clear-bar views
    // at once.
    auto& tutorial = root.Add<UI_GameplayTutorial>(std::move(parts), references);
    screen.board.OnResetGameplayTutorial.Subscribe(&tutorial, &UI_GameplayTutorial::Reset);
    return tutorial;
}

} // namespace zolvane
