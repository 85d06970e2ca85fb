/*
 * Builds the win screen as a tree of nodes under the canvas and wires its buttons. BuildWinScreen
 * first lays out the stage with its ornaments, the chest bar and empty places for other features'
 * panels, then hands the moving parts to the animation, and last of all creates the behaviour,
 * which is given that animation. The home button and the next buttons all go through LeadAway, so
 * the behaviour hears of the tap before the route runs.
 */
#include "shell/win/WinScreen.h"

#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/scene/CanvasGroup.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/ProgressBar.h"
#include "framework/look/Screens.h"
#include "framework/look/TextStyles.h"
#include "framework/ui/BackKey.h"
#include "shell/helpers/GameTypeVariable_ObjectToggler.h"
#include "shell/helpers/ParticleFadeOut.h"
#include "shell/helpers/UI_ProgressBarRect.h"
#include "shell/win/UIView_ProgressRewardsBar.h"
#include "shell/win/WinDecoration.h"

namespace zolvane {

namespace {

// Centred 260 to either side, panels 500 wide cover -510 to -10 and 10 to 510, with 20 between
// them.
constexpr Vec2 kSidePanelSize{500, 330};
constexpr Vec2 kGrovePanelPosition{-260, -140};
constexpr Vec2 kRacePanelPosition{260, -140};
constexpr Vec2 kWinQuotePosition{0, -465};
/// Below the side panels and clear of the chest bar's label, with the grid of a wisdom piece at a size to be read.
constexpr Vec2 kWisdomPosition{0, -512};
// Around its centre at -512 the block runs from -347 down to -677, which starts 42 below the side
// panels, whose lower edge is at -305.
constexpr Vec2 kWisdomSize{1000, 330};
/// From the bottom of the stage.
constexpr float kChestBarY = 380;
constexpr float kButtonsY = 190;
constexpr float kNextButtonHeight = 160;
// The bottom row, from the left: home, the multiplier (when offered) and the way on, which takes what is left.
constexpr float kHomeButtonX = -438;
// Home, 124 across, ends at -376, the multiplier covers -364 to -54 and the shared button -42 to
// 500. The gaps are 12 wide, so a new width or centre for one means moving its neighbours.
constexpr float kMultiplyButtonX = -209;
constexpr float kMultiplyButtonWidth = 310;
constexpr float kSharedNextButtonX = 229;
constexpr float kSharedNextButtonWidth = 542;
// This one covers -330 to 490, across the multiplier's place, so it fits only while the multiplier
// is away.
constexpr float kLoneNextButtonX = 80;
constexpr float kLoneNextButtonWidth = 820;

// The view sits on the outer node, which the presentation moves as a whole, and gets the inner
// node with the visible parts as its content.
UIView_ProgressRewardsBar& AddChestBar(Node& stage, const WinScreen::References& references) {
    Node& panel = stage.AddChild("ProgressRewards", {0, kChestBarY}, {}, Anchors::Bottom());
    Node& content = panel.AddChild("Content");
    ProgressBar& bar = AddProgressBar(content, {-54, 0}, {760, 56}, BarColor::Amber);
    Label& value = AddLabel(content, {}, {-74, 62}, {680, 60},
                            styles::Aligned(TextAlign::Left, styles::OneLine(styles::Body(42, palette::kGold))));
    Image& glow = AddPicture(content, CommonSprite("glow"), {380, 10}, {320, 320});
    glow.color = palette::kHalo;
    glow.color.a = 0.45f;
    AddPicture(content, WinSprite("bar_chest"), {380, 10});
    AddParticles(content, {380, 30}, Twinkles({200, 170}, 1.2f));
    return panel.Add<UIView_ProgressRewardsBar>(
        UIView_ProgressRewardsBar::References{references.boardManager, references.rewardsHandler,
                                              references.progressRewardsHandler},
        UIView_ProgressRewardsBar::Parts{content, bar.GetNode().Add<UI_ProgressBarRect>(bar), value});
}

Label& AddWinQuote(Node& quote) {
    AddPicture(quote, WinSprite("quote_cloud"), {-452, 0});
    AddPicture(quote, WinSprite("quote_cloud"), {452, 0}).GetNode().SetLocalScale({-1, 1, 1});
    return AddLabel(quote, {}, {}, {760, 230}, styles::Quote(62, palette::kCream));
}

// The behaviour is looked up at the tap, not at the wiring, because the buttons exist before it
// does. A button must sit somewhere below the behaviour's node, and OnNextClicked has to come
// before the route, which leads off the screen.
void LeadAway(Button& button, std::function<void()> route) {
    button.OnClick.Subscribe(button, [&button, route = std::move(route)] {
        button.GetNode().FindAbove<UIBehaviour_WinGame>()->OnNextClicked();
        route();
    });
}

// Makes the same button twice, for the row with the multiplier and for the row without, and
// returns them in that order. Of the calls below only the grove's has an icon to lose; play keeps
// its glyph in both sizes.
UIBehaviour_WinGame::RouteButtons AddRouteButtons(Node& row, PillOptions options, const std::function<void()>& route) {
    const auto add = [&](float x, float width, PillOptions look) -> Node& {
        look.size = {width, kNextButtonHeight};
        PillButton& button = AddPillButton(row, kNextControl, {x, 0}, look);
        LeadAway(button, route);
        return button.GetNode();
    };
    // Beside the multiplier a painted icon would leave the text too little room, and squeeze it below the
    // multiplier's own; a white glyph is narrow enough to stay.
    PillOptions shared = options;
    shared.icon = {};
    return {add(kSharedNextButtonX, kSharedNextButtonWidth, shared),
            add(kLoneNextButtonX, kLoneNextButtonWidth, options)};
}

} // namespace

WinScreen BuildWinScreen(Node& canvas, const WinScreen::References& references, const WinScreen::Routes& routes) {
    ScreenFrame screen =
        AddScreen(canvas, references.state, {.background = WinSprite("background"), .layer = layers::kCoveringScreens});
    Node& stage = screen.stage;
    // The panels wait just beyond the stage, which a taller window would show.
    stage.Add<RectMask>();
    // Stretched over the stage, this takes the tap that ends the animation early; it is wired
    // further down, once there is an animation to call.
    Button& speedUp = stage.AddChild("SpeedUp").Stretch().Add<Button>("skip");

    screen.root.Add<GameTypeVariable_ObjectToggler>(references.boardManager, AddWinAdventureEmblem(stage),
                                                    GameType::Adventure);
    const WinMedal medal = AddWinMedal(stage);
    const UIAnimation_WinScreen::Ribbon ribbon = AddWinRibbon(stage);
    Node& race = stage.AddChild("RiverRace", kRacePanelPosition, kSidePanelSize);
    Node& grove = stage.AddChild("HarmonyGrove", kGrovePanelPosition, kSidePanelSize);
    Node& quote = stage.AddChild("Quote", kWinQuotePosition);
    UIView_ProgressRewardsBar& bar = AddChestBar(stage, references);

    Node& row = stage.AddChild("Buttons", {0, kButtonsY}, {}, Anchors::Bottom());
    LeadAway(AddRoundButton(row, kCloseControl, {kHomeButtonX, 0},
                            {.glyph = "icon_home", .color = ButtonColor::Ivory, .diameter = 124}),
             routes.home);
    Node& multiply = row.AddChild("MultiplyTiles", {kMultiplyButtonX, 0}, {kMultiplyButtonWidth, kNextButtonHeight});
    // The three pairs of next buttons go under this node, so that one canvas group governs them
    // together.
    Node& nextButtons = row.AddChild("Next");
    // Over the stage and out of its mask, so that the wisdom block's overlay dims the whole window.
    Node& wisdom = AddStage(screen.root).AddChild("Wisdom", kWisdomPosition, kWisdomSize);

    // Branches, petals and side bursts hang from the root, so the stage's mask does not cut them
    // off at its edges.
    std::vector<Node*> branches = AddWinBranches(screen.root);
    ParticleEmitter& petals = AddParticles(screen.root, {0, 200}, FallingPetals({1200, 2200}, 7));
    auto& animation = screen.root.Add<UIAnimation_WinScreen>(
        UIAnimation_WinScreen::References{references.boardManager, references.progressRewardsHandler,
                                          references.behaviour.panels},
        UIAnimation_WinScreen::Parts{
            .ribbon = ribbon,
            .levelView = medal.panel,
            .riverRaceProgressView = race,
            .harmonyGroveProgressView = grove,
            .progressRewardsView = bar.GetNode(),
            .bottomButtonsView = row,
            .branchViews = std::move(branches),
            .quoteView = quote.Add<CanvasGroup>(),
            .progressRewardsBar = bar,
            .petalsParticleSystem = petals,
            .petalsParticleFadeOut = screen.root.Add<ParticleFadeOut>(petals, 6s),
            .vfxSideExplosionLeft = AddWinSideBurst(screen.root, -1),
            .vfxSideExplosionRight = AddWinSideBurst(screen.root, 1),
            .speedUpControl = speedUp.GetNode(),
        });
    speedUp.OnClick.Subscribe(&animation, &UIAnimation_WinScreen::SetFinalState);
    // Until the way home has come in, the back key hurries it on.
    screen.root.Add<BackKeyAction>([&animation] { animation.SetFinalState(); });

    auto& behaviour = screen.Finish<UIBehaviour_WinGame>(
        references.behaviour,
        UIBehaviour_WinGame::Parts{
            .levelView = medal.number,
            .quoteView = AddWinQuote(quote),
            .playButtons = AddRouteButtons(nextButtons, {.text = "next", .glyph = "icon_play"}, routes.play),
            .harmonyGroveButtons = AddRouteButtons(
                nextButtons, {.text = "win_to_grove", .icon = CommonSprite("icon_gift")}, routes.harmonyGrove),
            .adventureButtons = AddRouteButtons(nextButtons, {.text = "continue"}, routes.adventure),
            .nextButtonsCanvasGroup = nextButtons.Add<CanvasGroup>(),
            .winScreenAnimation = animation,
        });
    // The fields are filled by position, and four of them are plain nodes, so a swapped pair would
    // compile and put a panel in the wrong place.
    return {behaviour, race, grove, wisdom, multiply};
}

} // namespace zolvane
