/*
 * Builds the debug screen and the small widgets its tools are made of. AddDebugScreen sets up the
 * frame, background, title, way out and an empty scroll list, and returns a DebugScreen that
 * refers to that list. Tools then call AddSection for a titled area and place buttons and switches
 * in the node it returns. Captions are passed as verbatim wording.
 */
#include "shell/debug/DebugScreen.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "framework/look/Label.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/look/ScrollList.h"
#include "framework/look/Toggles.h"
#include "shell/helpers/UI_BackScreenButton.h"
#include "shell/settings/UIToggle_Setting.h"

namespace zolvane {

namespace {

constexpr float kHeadingHeight = 76;
constexpr Vec2 kDebugTitlePosition{0, 1020};
constexpr Vec2 kDebugListPosition{0, -90};
// The list is 40 wider than a section's kWidth of 960, which leaves 20 free on each side.
constexpr Vec2 kDebugListSize{1000, 2020};
constexpr Vec2 kDebugButtonSize{420, 88};
constexpr Vec2 kSwitchCaptionSize{300, 80};
constexpr float kSwitchOffset = 210;

} // namespace

// Positions count from the parent's centre. For a height of 200 the section is 276 high: the
// heading is centred at 100 and covers 62 to 138, and the tools area is centred at -38 and covers
// -138 to 62, so the two meet without overlapping.
Node& DebugScreen::AddSection(const std::string& title, float height) const {
    Node& section = list.Content().AddChild(title, {}, {kWidth, kHeadingHeight + height});
    AddLabel(section, Wording::Verbatim(title), {0, (height + kHeadingHeight) / 2 - kHeadingHeight / 2},
             {kWidth, kHeadingHeight}, styles::Body(44, palette::kJadeInk));
    return section.AddChild("Tools", {0, -kHeadingHeight / 2}, {kWidth, height});
}

PillButton& AddDebugButton(Node& parent, std::string control, Vec2 position, const std::string& caption) {
    return AddPillButton(parent, std::move(control), position,
                         {.text = Wording::Verbatim(caption), .size = kDebugButtonSize});
}

Toggle& AddDebugSwitch(Node& parent, std::string control, Vec2 position, const std::string& caption) {
    AddLabel(parent, Wording::Verbatim(caption), position - Vec2(kSwitchOffset / 2, 0), kSwitchCaptionSize,
             styles::Body(36));
    return AddSwitch(parent, std::move(control), position + Vec2(kSwitchOffset * 0.75f, 0));
}

Toggle& AddDebugSwitch(Node& parent, std::string control, Vec2 position, const std::string& caption,
                       BoolVariable& variable) {
    Toggle& toggle = AddDebugSwitch(parent, std::move(control), position, caption);
    // The component goes on the switch's own node and ties it to the variable, so the variable
    // must outlive the screen.
    toggle.GetNode().Add<UIToggle_Setting>(toggle, variable);
    return toggle;
}

DebugScreen AddDebugScreen(Node& canvas, UIState& state, UIState& homeState) {
    const ScreenOptions options{.transition = FadeTransition()};
    ScreenFrame screen = AddScreen(canvas, state, options);
    // Plain paper behind the stage, so that the tools read clearly over anything.
    AddDimmer(screen.root, palette::kCream).GetNode().SetSiblingIndex(0);
    AddLabel(screen.stage, Wording::Verbatim("Debug"), kDebugTitlePosition, {600, 120}, styles::Title());
    AddBackScreenButton(screen.stage, homeState);
    ScrollView& list = AddScrollList(screen.stage, kDebugListPosition, kDebugListSize, 40);
    screen.Finish();
    return {list};
}

} // namespace zolvane
