/*
 * Lays the living background and a title into a new screen, and returns its frame for the caller
 * to fill.
 */
#include "gameplay/themes/ThemedScreen.h"

#include "gameplay/themes/LivingBackground.h"

namespace zolvane {

ScreenFrame AddThemedScreen(Node& canvas, UIStateBase& state, ThemesHandler& themesHandler, Wording title) {
    ScreenFrame screen = AddScreen(canvas, state);
    Node& background = screen.root.AddChild("Background").Stretch();
    // AddScreen came first, so the background has to be moved ahead of whatever the root already
    // holds.
    background.SetSiblingIndex(0);
    background.Add<HitArea>();
    AddLivingBackground(background, themesHandler);
    AddLabel(screen.stage, std::move(title), {0, kTopLeftButton.y}, {700, 130}, styles::Title());
    return screen;
}

} // namespace zolvane
