/*
 * Builds the node tree of the reward screen and hands its pieces to a `UIBehaviour_Rewards`, which
 * does the showing, hiding and animating. The race decoration, the reward views, the gift and the
 * buttons sit under one stage, over a backdrop and a veil. Texts that depend on the reward are
 * left empty here for the behaviour to fill. Clicks and the back key are connected last, since the
 * behaviour they call exists only once `Finish` has returned it.
 */
#include "shell/rewards/RewardsScreen.h"

#include "engine/render/AtlasCache.h"
#include "engine/render/Image.h"
#include "engine/scene/CanvasGroup.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/look/TextStyles.h"
#include "framework/ui/BackKey.h"
#include "shell/helpers/UI_CustomFaderZolvane.h"
#include "shell/helpers/UI_Rotate.h"
#include "shell/rewards/UIView_RewardItem.h"

#include <fmt/format.h>

namespace zolvane {

namespace {

// Numbered from 0, so six frames are `gift_0` to `gift_5`.
constexpr int kOpeningFrames = 6;
// One for each race position: `trophy_0` is shown for position 1, and `trophy_3` for position 4
// and everything after it.
constexpr int kTrophies = 4;
// Must not exceed the four places in each row of the behaviour's position table: a place is looked
// up for every view with a checked `at`, which throws beyond that.
constexpr int kRewardViews = 4;
constexpr Vec2 kRewardsHeaderPosition{0, 800};
constexpr Vec2 kRewardsHeaderBox{940, 260};
constexpr Vec2 kGiftPosition{0, 40};
constexpr float kGiftScale = 1.35f;
// Transparent to begin with; the fader on the veil brings it up to `kRewardsVeilAlpha`.
constexpr Color kRewardsShade = palette::kDimmer.WithAlpha(0);
/// Whole, since the background over it lets a tenth through: any less, and the titles of the win screen beneath
/// would still show through it.
constexpr float kRewardsVeilAlpha = 1;

std::vector<Sprite> RewardFrames(std::string_view name, int count) {
    std::vector<Sprite> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(LoadSprite("ui/rewards", fmt::format("{}_{}", name, i)));
    return frames;
}

/// Slowly turning rays of light.
Node& AddRewardRays(Node& parent, Vec2 position, float size, float alpha) {
    Image& rays = AddPicture(parent, CommonSprite("rays"), position, Vec2(size));
    rays.color = palette::kPaleGold;
    rays.color.a = alpha;
    rays.GetNode().Add<UI_Rotate>(-14.0f);
    return rays.GetNode();
}

/// It hides the screen beneath as the gift flies in, and stays under the background proper once that has faded in.
void AddRewardsVeil(Node& root) {
    Image& veil = AddDimmer(root, kRewardsShade);
    veil.GetNode().Add<UI_CustomFaderZolvane>(veil, veil.GetNode().Find<HitArea>()).activatedAlpha = kRewardsVeilAlpha;
    // The backdrop already holds index 0 when this runs, so taking that index pushes it to 1 and
    // leaves the veil beneath it. Called the other way round, the two would swap.
    veil.GetNode().SetSiblingIndex(0);
}

UIBehaviour_Rewards::RiverRaceParts AddRiverRaceElements(Node& stage) {
    Node& elements = stage.AddChild("RiverRace");
    // Rays and twinkles share this node so that `PresentGift` can switch both off at once.
    Node& lights = elements.AddChild("Lights", kGiftPosition);
    AddRewardRays(lights, {}, 1000, 0.6f);
    AddParticles(lights, {}, Twinkles({800, 800}, 14));
    ParticleEffect confetti = PetalBurst(24);
    // Looping repeats the burst until `PresentGift` stops it.
    confetti.looping = true;
    confetti.duration = 600ms;
    return {
        .elements = elements,
        .titleView = AddLabel(elements, {}, {0, 900}, {940, 240}, styles::Light(84)),
        .descriptionView = AddLabel(elements, "river_race_lose_description", {0, 720}, {940, 120}, styles::Light()),
        .lights = lights,
        .confetti = AddParticles(elements, kGiftPosition, confetti),
    };
}

} // namespace

UIBehaviour_Rewards& BuildRewardsScreen(Node& canvas, UIStateBase& state,
                                        const UIBehaviour_Rewards::References& references) {
    ScreenFrame screen = AddScreen(canvas, state, {.transition = FadeTransition(), .layer = layers::kPopups});
    Image& background = AddDimmer(screen.root, kWhite);
    background.sprite = LoadSprite("ui/rewards", "backdrop");
    background.GetNode().SetSiblingIndex(0);
    AddRewardsVeil(screen.root);

    Node& stage = screen.stage;
    const UIBehaviour_Rewards::RiverRaceParts riverRace = AddRiverRaceElements(stage);
    // `InitializeView` sets this node's scale to 0 and `RevealRewards` brings it to 1, so the
    // lasting 0.9 has to sit on a child.
    Node& rewards = stage.AddChild("Rewards");
    // Carries the lasting 1.35, which leaves the gift's own scale free to be animated between 0
    // and 1. The start point is scaled too: -560 becomes -756, and with the 40 of this node the
    // gift takes off from -716 on the stage, close to the buttons.
    Node& giftPlace = stage.AddChild("Gift", kGiftPosition).SetLocalScale(kGiftScale);
    AddRewardRays(rewards, {0, 60}, 1000, 0.4f);
    // The table of positions is wider than the rosettes need.
    Node& entries = rewards.AddChild("Entries", {0, 20}).SetLocalScale(0.9f);
    std::vector<UIView_RewardItem*> views;
    for (int i = 0; i < kRewardViews; ++i)
        views.push_back(&AddRewardItem(entries));

    // Holds two alternative layouts, of which `InitializeView` activates exactly one.
    Node& buttons = stage.AddChild("Buttons", {0, -700});
    Node& doubleAndClaim = buttons.AddChild("DoubleAndClaim");
    Node& claimOnly = buttons.AddChild("ClaimOnly");
    PillButton& multiply = AddPillButton(doubleAndClaim, "double", {0, 90},
                                         {.color = ButtonColor::Amber, .size = kLargePillSize, .glyph = "icon_video"});
    PillButton& claim = AddPillButton(doubleAndClaim, kNextControl, {0, -120}, {.text = "claim", .size = {560, 136}});
    PillButton& soleClaim = AddPillButton(claimOnly, kNextControl, {}, {.text = "claim", .size = kLargePillSize});

    // Of the two claim buttons, the one beside the multiply button gets the `CanvasGroup`, because
    // `OfferButtons` may hold that one back for a while.
    auto& behaviour = screen.Finish<UIBehaviour_Rewards>(
        references, UIBehaviour_Rewards::Parts{
                        .frames = {RewardFrames("gift", kOpeningFrames), RewardFrames("chest", kOpeningFrames),
                                   RewardFrames("level_chest", kOpeningFrames), RewardFrames("trophy", kTrophies)},
                        .backgroundView = background,
                        .giftView = AddPicture(giftPlace, LoadSprite("ui/rewards", "gift_0")),
                        .giftStartPointView = giftPlace.AddChild("Start", {0, -560}),
                        .headerView = AddLabel(stage, {}, kRewardsHeaderPosition, kRewardsHeaderBox, styles::Light(92)),
                        .rewardsContainer = rewards,
                        .rewardViews = views,
                        .buttonsContainer = buttons,
                        .doubleAndClaimView = doubleAndClaim,
                        .claimOnlyView = claimOnly,
                        .doubleRewardsView = multiply.GetNode(),
                        .doubleTextView = multiply.GetLabel(),
                        .claimRewardsCanvasGroup = claim.GetNode().Add<CanvasGroup>(),
                        .riverRace = riverRace,
                    });
    multiply.OnClick.Subscribe(&behaviour, &UIBehaviour_Rewards::DoubleRewardsClicked);
    for (PillButton* button : {&claim, &soleClaim})
        button->OnClick.Subscribe(&behaviour, &UIBehaviour_Rewards::ClaimRewardsClicked);
    screen.root.Add<BackKeyAction>([&behaviour] { behaviour.OnBackKey(); });
    return behaviour;
}

} // namespace zolvane
