#include "shell/home/HomeScreen.h"

#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"
#include "gameplay/flow/GameplayManager.h"
#include "shell/analytics/AnalyticsHandler.h"

namespace zolvane {

namespace {

constexpr const char* kHomeAtlas = "ui/home";
constexpr Vec2 kHomeTitlePosition{0, 770};
constexpr Vec2 kPlayAreaPosition{0, -956};
constexpr Vec2 kPlayButtonSize{700, 190};
constexpr Vec2 kPlayAreaLimit{0, -600};

void AddCornerButton(Node& topBar, std::string control, Vec2 position, std::string glyph, UIStateBase& state) {
    AddRoundButton(topBar, std::move(control), position, {.glyph = std::move(glyph)})
        .OnClick.Subscribe(topBar, [&state] { state.Activate(); });
}

void AddPlayButton(Node& area, const MainStateInitializer::References& references) {
    GameButton& button = AddButton(area, kNextControl, {}, kPlayButtonSize);
    AddPicture(button.Face(), LoadSprite(kHomeAtlas, "play_default"));
    Label& label = AddLabel(button.Face(), {}, {0, 4}, {580, 130}, styles::Title(92, palette::kJadeShade));
    const IntVariable& level = references.playerLevelVariable;
    const auto showLevel = [&label, &level] { label.Say({"level_number", {level.Value() + 1}}); };
    level.Subscribe(label, showLevel);
    showLevel();
    button.OnClick.Subscribe(area, [references] {
        references.analyticsHandler.SendFtueLevelEvent("tap_level_");
        references.gameplayManager.PlayProgression("home");
    });
}

} // namespace

HomeScreen BuildHomeScreen(Node& canvas, const HomeScreenReferences& references) {
    ScreenFrame screen =
        AddScreen(canvas, references.initializer.mainState, {.background = LoadSprite(kHomeAtlas, "background")});
    Node& stage = screen.stage;
    AddPicture(stage, LoadSprite(kHomeAtlas, "title"), kHomeTitlePosition);

    Node& topBar = stage.AddChild("TopBarButtons").Stretch();
    AddCornerButton(topBar, "settings", kTopRightButton, "icon_settings", references.settingsState);
    AddCornerButton(topBar, "themes", kTopLeftButton, "icon_themes", references.themesState);

    Node& playArea = stage.AddChild("PlayButtons", kPlayAreaPosition, kPlayButtonSize);
    AddPlayButton(playArea, references.initializer);

    const MainStateInitializer::Parts parts{.topBarButtons = topBar,
                                            .playButtonsArea = playArea,
                                            .playButtonsTopView = playArea.AddChild("Top", {0, kPlayButtonSize.y / 2}),
                                            .playButtonsTopLimitView = stage.AddChild("PlayLimit", kPlayAreaLimit)};
    stage.Add<MainStateInitializer>(parts, references.initializer);
    screen.Finish();
    return {.root = screen.root, .stage = stage, .topBarButtons = topBar, .playButtonsArea = playArea};
}

} // namespace zolvane
