/*
 * Assembles the win screen's block for the grove and the button that multiplies its tiles.
 * AddWinGrovePanel builds the progress view first and then the button, and joins them by the
 * button's signal: once the extra tiles are granted, the count-up replays and the screen reloads
 * its buttons. The screen gets back an interface whose calls are passed on to the handler, the
 * progress view or the button.
 */
#include "meta/grove/entry/WinGrovePanel.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "framework/look/Buttons.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/ProgressBar.h"
#include "framework/look/TextStyles.h"
#include "meta/grove/GroveSprites.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/entry/GiftGlow.h"
#include "meta/grove/entry/UIView_HarmonyGroveProgress.h"
#include "shell/helpers/UI_ProgressBarRect.h"
#include "shell/helpers/UI_Rotate.h"
#include "shell/win/WinScreen.h"

namespace zolvane {

namespace {

// The icon keeps clear of the bar below it and of its count to the right.
constexpr Vec2 kGroveTilesIconPosition{-70, 18};
constexpr float kGroveTilesIconSide = 96;
constexpr Vec2 kGroveTilesCountPosition{58, 14};
constexpr Vec2 kGroveBarPosition{-30, -76};
// The gift sits at the bar's end, far enough in that its glow and rays end inside the panel.
constexpr Vec2 kGiftPosition{150, -64};
constexpr float kGiftGlowSide = 200;
constexpr float kGiftRaysSide = 200;
/// Degrees a second.
constexpr float kGiftRaysSpeed = 24;

class WinGrovePanel final : public Component, public IWinGrovePanel {
public:
    WinGrovePanel(Node& node, const HarmonyGroveHandler& handler, UIView_HarmonyGroveProgress& progress,
                  const UIButton_MultiplyHarmonyGrovesTiles& multiply)
        : Component(node), _handler(handler), _progress(progress), _multiply(multiply) {}

    bool CanPlay() const override { return _handler.CanPlay(); }
    bool HasEnoughTilesForUpgrade() const override { return _handler.HasEnoughTilesForUpgrade(); }
    bool IsUnlockedForAdventures() const override { return _handler.IsUnlockedForAdventures(); }
    // The progress view switches its node on or off from CanPlay when it is activated, so this
    // follows the decision made then, even if CanPlay has changed since.
    bool IsVisible() const override { return _progress.GetNode().IsActive(); }
    bool IsMultiplyButtonVisible() const override { return _multiply.IsVisible(); }
    void Animate() override { _progress.Animate(); }
    void SetFinalState() override { _progress.SetFinalState(); }

private:
    const HarmonyGroveHandler& _handler;
    UIView_HarmonyGroveProgress& _progress;
    const UIButton_MultiplyHarmonyGrovesTiles& _multiply;
};

/// With the row to itself, the panel widens to take in a picture of the garden.
class WidenWhenAlone final : public Component {
public:
    WidenWhenAlone(Node& panel, Node& picture, Node& content)
        : Component(panel), _picture(picture), _content(content) {}

private:
    static constexpr float kPictureRoom = 300;

    // Polled, since nothing here is told when the place moves.
    void LateUpdate() override {
        const Node& place = *GetNode().Parent();
        // A place within one unit of the middle of the row counts as alone, which leaves room for
        // rounding.
        const bool isAlone = std::abs(place.AnchoredPosition().x) < 1;
        // The picture's active flag doubles as the remembered state. It starts inactive, in step
        // with the narrow panel, so the layout is touched only when the answer changes.
        if (isAlone == _picture.IsActive())
            return;
        _picture.SetActive(isAlone);
        // A place 500 wide gives a panel of 800 when alone. The content then moves right by 150,
        // half the gain, so that all the new room opens on the left, where the picture stands.
        GetNode().SetWidth(place.Size().x + (isAlone ? kPictureRoom : 0));
        _content.SetAnchoredPosition({isAlone ? kPictureRoom / 2 : 0, 0});
    }

    Node& _picture;
    Node& _content;
};

// The duration also sets the length of the count-up, which the progress view reads from the
// emitter. At 18 a second that makes about 18 tiles, and as each lives for up to half a second,
// the last ones are still in flight when the count ends.
ParticleEffect TilesIntoTheBar() {
    return {.sprites = {GroveSprite("tile")},
            .duration = 1s,
            .rate = 18,
            .lifetime = {0.4f, 0.5f},
            .direction = {60, 200},
            .speed = {300, 520},
            .size = {34, 44},
            .spin = {-300, 300},
            .alphaOverLife = {{0.85f, 1}, {1, 0}}};
}

// The glow, the rays and the gift are added from back to front, so the order of these calls
// matters.
GiftGlow& AddGlowingGift(Node& parent, Vec2 position) {
    Node& node = parent.AddChild("Gift", position);
    Image& glow = AddPicture(node, CommonSprite("glow"), {}, {kGiftGlowSide, kGiftGlowSide});
    glow.color = palette::kHalo;
    Image& rays = AddGlyph(node, "rays", {}, kGiftRaysSide, palette::kAmber);
    rays.GetNode().Add<UI_Rotate>(kGiftRaysSpeed);
    Image& gift = AddPicture(node, CommonSprite("icon_gift"));
    ParticleEffect sparks = Twinkles({40, 130}, 4);
    // The sparks must not start by themselves when the panel appears: both emitters are handed to
    // GiftGlow, which the progress view switches as the bar fills.
    sparks.playOnEnable = false;
    ParticleEmitter& left = AddParticles(node, {-52, 6}, sparks);
    return node.Add<GiftGlow>(glow, rays, gift, left, AddParticles(node, {52, 6}, sparks));
}

UIView_HarmonyGroveProgress& AddGroveProgress(Node& place, const UIView_HarmonyGroveProgress::References& references) {
    Node& panel = AddPanel(place, PanelLook::Paper, {}, place.Size());
    Node& picture = AddPicture(panel, GroveSprite("picture"), {-222, 0}).GetNode().SetActive(false);
    // Everything but the picture hangs on this node, so that WidenWhenAlone can shift the block as
    // one.
    Node& content = panel.AddChild("Content");
    panel.Add<WidenWhenAlone>(picture, content);

    AddLabel(content, "harmony_grove", {0, 92}, {400, 60}, styles::OneLine(styles::Body(46)));
    AddIcon(content, CommonSprite("icon_tiles"), kGroveTilesIconPosition, kGroveTilesIconSide);
    // Under the bar, so that the tiles sink into it rather than cover its count.
    ParticleEmitter& tiles = AddParticles(content, kGroveTilesIconPosition, TilesIntoTheBar());
    ProgressBar& bar = AddProgressBar(content, kGroveBarPosition, {350, 68});
    GiftGlow& gift = AddGlowingGift(content, kGiftPosition);
    // The target that the tiles fly to, placed where the bar is. The progress view switches it on
    // for each run and off when the animation is stopped.
    Node& forceField = content.AddChild("ForceField", kGroveBarPosition);
    tiles.SetTarget(forceField);

    // Braced initialisers are evaluated in the order written, so the count, the burst and the
    // badge join the content in that sequence, after the bar and the gift.
    return panel.Add<UIView_HarmonyGroveProgress>(
        references,
        UIView_HarmonyGroveProgress::Parts{
            .tilesCounterView = AddLabel(content, {}, kGroveTilesCountPosition, {120, 70},
                                         styles::OneLine(styles::Body(56, palette::kVermilion))),
            .progressBarView = bar.GetNode().Add<UI_ProgressBarRect>(bar),
            .progressBarValueView = bar.GetLabel(),
            .particlesForceField = forceField,
            .tilesParticleSystem = tiles,
            .sparkleBlastParticleSystem = AddParticles(content, kGroveTilesIconPosition, SparkleBurst(150, 14)),
            .tilesMultiplierView =
                AddLabel(content, {}, {-164, 14}, {100, 70}, styles::Title(56, palette::kAmberShade)),
            .giftGlow = gift,
        });
}

UIButton_MultiplyHarmonyGrovesTiles&
AddMultiplyButton(Node& place, const UIButton_MultiplyHarmonyGrovesTiles::References& references) {
    PillButton& button = AddPillButton(
        place, "double", {}, {.color = ButtonColor::Amber, .size = place.Size(), .icon = CommonSprite("icon_tiles")});
    button.GetBadge().ShowAd();
    // Sits on the button's own node and writes to that button's label, so the wording "double"
    // given above is only a start.
    auto& view = button.GetNode().Add<UIButton_MultiplyHarmonyGrovesTiles>(references, button.GetLabel());
    button.OnClick.Subscribe(&view, &UIButton_MultiplyHarmonyGrovesTiles::OnButtonClicked);
    return view;
}

} // namespace

IWinGrovePanel& AddWinGrovePanel(const WinScreen& screen,
                                 const UIButton_MultiplyHarmonyGrovesTiles::References& references) {
    // The braces make a temporary, which is enough because the view copies the struct. What its
    // members refer to is not copied and must outlive the view.
    UIView_HarmonyGroveProgress& progress =
        AddGroveProgress(screen.harmonyGrovePlace,
                         {references.harmonyGroveHandler, references.boardManager, references.extraTilesConfig});
    UIButton_MultiplyHarmonyGrovesTiles& multiply = AddMultiplyButton(screen.multiplyTilesPlace, references);
    multiply.onCompleted.Subscribe(&progress, &UIView_HarmonyGroveProgress::OnRewardsMultiplied);
    multiply.onCompleted.Subscribe(&screen.behaviour, &UIBehaviour_WinGame::ReloadButtonsView);
    // Added to the place and not to the panel below it, so that it isn't on the node that the
    // progress view switches off when the grove can't be played.
    return screen.harmonyGrovePlace.Add<WinGrovePanel>(references.harmonyGroveHandler, progress, multiply);
}

} // namespace zolvane
