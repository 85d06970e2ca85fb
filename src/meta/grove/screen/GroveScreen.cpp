/*
 * Builds the grove screen: the map with its camera, the controls laid over it, and the particle
 * effects that link the two. BuildGroveScreen makes the map first, because the camera, the ribbon,
 * the sign and the spend button all refer to it, and then hands the pieces to
 * UIBehaviour_HarmonyGrove. Effects and signs that belong to a building hang from the map's root,
 * while buttons and ribbon hang from an overlay that sorts by itself. The helpers above it each
 * build one piece and return what the behaviour needs of it.
 */
#include "meta/grove/screen/GroveScreen.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "framework/look/Buttons.h"
#include "framework/look/Panels.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/look/TextStyles.h"
#include "framework/ui/BackKey.h"
#include "framework/ui/UIState.h"
#include "meta/grove/GroveSprites.h"
#include "meta/grove/HarmonyGroveHandler.h"
#include "meta/grove/screen/GroveCamera.h"
#include "meta/grove/screen/HoldLongerBubble.h"
#include "meta/grove/screen/UIButton_HarmonyGroveSpendTiles.h"
#include "meta/grove/screen/UIVIew_HarmonyGroveCompletion.h"
#include "meta/grove/screen/UIVIew_HarmonyGroveRibbon.h"
#include "shell/helpers/CurvedText.h"
#include "shell/helpers/UI_BackScreenButton.h"

namespace zolvane {

namespace {

constexpr Vec2 kSpendButtonPosition{0, -900};
constexpr Vec2 kGrovePlayPosition{0, -960};
constexpr float kSpendButtonRadius = 160;
constexpr float kFootShadeHeight = 520;
constexpr Color kFootShade = Color::Hex(0x0d4346, 0.7f);

/// Of a spend: each is thrown out of the button, and then drawn to the building.
ParticleEffect FlyingTiles() {
    // Sizes swell and shrink over a tile's life: one of size 76 starts at 38, is full at a quarter
    // of its life and ends near 42. It stays opaque for nine tenths of the way, so that it fades
    // just as it arrives. The target is set where the emitter is made.
    return {.sprites = {GroveSprite("tile")},
            .maxParticles = 48,
            .shape = EmitterShape::Disc(60),
            .lifetime = {0.42f, 0.55f},
            .direction = {20, 160},
            .speed = {700, 1500},
            .size = {52, 76},
            .rotation = {-30, 30},
            .spin = {-360, 360},
            .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.55f}},
            .alphaOverLife = {{0.9f, 1}, {1, 0}}};
}

ParticleEffect SpendGlow() {
    return {.sprites = {CommonSprite("fx_ring")},
            .maxParticles = 2,
            .lifetime = 0.45f,
            .size = 520,
            .colors = {palette::kPaleGold},
            .sizeOverLife = {{0, 0.6f}, {1, 1}},
            .alphaOverLife = {{0, 0.9f}, {1, 0}}};
}

/// For emitting by hand, in a stream that must stay cheap however much is spent.
ParticleEffect SpendSparks(float radius, EmitterShape shape) {
    // Keeps the look of the sparkle burst but replaces its cap and shape. The cap limits how many
    // sparks are alive at once, whatever the rate of spending.
    ParticleEffect effect = SparkleBurst(radius);
    effect.maxParticles = 24;
    effect.shape = shape;
    return effect;
}

ParticleEffect SpendPetals() {
    ParticleEffect effect = PetalBurst();
    effect.maxParticles = 14;
    effect.lifetime = {0.7f, 1.1f};
    effect.speed = {400, 900};
    effect.shape = EmitterShape::Ring(kSpendButtonRadius);
    return effect;
}

// The negative speed sends particles from the ring towards its centre. They start 320 out and
// cover 153 to 189 in 0.45 seconds, so they end 131 to 167 from the middle, about at the button's
// rim of 160.
ParticleEffect DrawnInwards(std::string_view sprite, float size) {
    return {.sprites = {CommonSprite(sprite)},
            .bursts = {{12}},
            .shape = EmitterShape::Ring(2 * kSpendButtonRadius),
            .lifetime = 0.45f,
            .speed = {-420, -340},
            .size = size,
            .colors = {palette::kPaleGold, palette::kHalo},
            .alignToMotion = true,
            .alphaOverLife = {{0, 0}, {0.5f, 1}, {1, 0.4f}}};
}

ParticleEffect BuildingFireworks() {
    ParticleEffect effect = SparkleBurst(460);
    // Three bursts, 86 particles in all. The last leaves at 0.9 seconds and lives up to 1.1, so
    // the show is over after 2 seconds, which is also how long the screen waits before it moves
    // the camera on.
    effect.bursts = {{34}, {26, 450ms}, {26, 900ms}};
    effect.lifetime = {0.7f, 1.1f};
    effect.colors = {palette::kHalo, palette::kPaleGold, palette::kBlossom};
    return effect;
}

/// For what stands in the garden but is to be seen in front of every building.
Node& AddMapOverlay(const GroveMap& map, std::string name) {
    // A child of the map's root shares the map's space, so it keeps its place in the garden when
    // the camera moves. Its own canvas lifts it above the buildings.
    Node& node = map.root.AddChild(std::move(name));
    node.Add<Canvas>(Sorting{layers::kDefault, GroveMap::kEffectsOrder});
    return node;
}

UIVIew_HarmonyGroveCompletion& AddCompletionSign(const GroveMap& map, HarmonyGroveHandler& handler) {
    // The component sits on the outer node and gets the inner one as its sign, so the sign can be
    // changed or hidden apart from the node that carries the component.
    Node& node = AddMapOverlay(map, "Completion");
    Node& sign = node.AddChild("Sign").SetLocalScale(0.75f);
    AddPicture(sign, GroveSprite("sign"), {0, 56});
    Label& text = AddLabel(sign, {}, {0, 70}, {170, 74}, styles::Title(58, palette::kDeepJade));
    return node.Add<UIVIew_HarmonyGroveCompletion>(sign, text, handler);
}

UIVIew_HarmonyGroveRibbon& AddNameRibbon(Node& stage, GroveCamera& camera, const HarmonyGroveHandler& handler) {
    Node& ribbon = AddPicture(stage, GroveSprite("scroll"), {0, 1005}).GetNode();
    Label& name = AddLabel(ribbon, {}, {0, 6}, {520, 92}, styles::Title(70, palette::kVermilionShade));
    // The curve is 0 at both ends and 1 in the middle, which bends the name evenly to left and
    // right.
    name.GetNode().Add<CurvedText>(name, Curve{{0, 0, 4}, {0.5f, 1}, {1, 0, -4}}, 16.0f);
    return ribbon.Add<UIVIew_HarmonyGroveRibbon>(name, camera, handler);
}

HoldLongerBubble& AddHoldLongerBubble(Node& button) {
    // Two nodes, because HoldLongerBubble overwrites the position of its own. The outer one keeps
    // the offset of 150 from the button's middle; at rest the inner adds 50 and the panel 100,
    // which puts the panel's middle 300 above the button's.
    Node& bubble = button.AddChild("Above", {0, kSpendButtonRadius - 10}).AddChild("Bubble");
    Node& panel = AddPanel(bubble, PanelLook::Bubble, {0, 100}, {640, 150});
    AddPicture(panel, CommonSprite("bubble_tail"), {0, -85});
    AddLabel(panel, "grove_hold_longer", {0, 2}, {570, 120}, styles::Body(46));
    return bubble.Add<HoldLongerBubble>();
}

Node& AddSpendButton(Node& stage, const GroveMap& map, const GroveCamera& camera,
                     const UIBehaviour_HarmonyGrove::References& references) {
    // The camera keeps the building in the middle of the stage.
    Node& forceField = stage.AddChild("ForceField");
    // Apart from the button, so that the last tiles still arrive when it fades or hides.
    ParticleEmitter& tiles = AddParticles(stage, kSpendButtonPosition, FlyingTiles());
    tiles.SetTarget(forceField);
    // This one lives on the map, not on the stage, so that its sparks can rise at the building. It
    // is listed among the spend particles, and its node is also passed on by itself as
    // VFX_BuildingUpgrade.
    ParticleEmitter& upgrade =
        AddMapOverlay(map, "Upgrade").Add<ParticleEmitter>(SpendSparks(170, EmitterShape::Disc(130)));

    Node& node = stage.AddChild("Spend", kSpendButtonPosition);
    const EmitterShape rim = EmitterShape::Ring(kSpendButtonRadius);
    std::vector spendParticles{&tiles, &upgrade, &AddParticles(node, {}, SpendGlow()),
                               &AddParticles(node, {}, SpendSparks(150, rim)), &AddParticles(node, {}, SpendPetals())};
    std::vector pulseParticles{&AddParticles(node, {}, DrawnInwards("fx_dot", 22)),
                               &AddParticles(node, {}, DrawnInwards("fx_streak", 90))};

    // The touch area is 360 wide for a ring of 320, which leaves a margin of 20 on each side.
    GameButton& button = AddButton(node, "spend", {}, Vec2(2 * kSpendButtonRadius + 40), "");
    // Picture, ring, number and counter share this one body, so that they can be moved or hidden
    // together without touching the particles and the bubble.
    Node& body = button.Face().AddChild("Body");
    AddPicture(body, GroveSprite("spend_button"));
    Image& ring = AddPicture(body, GroveSprite("spend_ring"));
    ring.fill = Image::Fill::Clockwise;
    Node& counter = AddPicture(body, GroveSprite("stock_plate"), {0, -146}).GetNode();

    node.Add<UIButton_HarmonyGroveSpendTiles>(
        UIButton_HarmonyGroveSpendTiles::References{references.harmonyGroveHandler, references.analyticsHandler,
                                                    references.inputsHandler},
        UIButton_HarmonyGroveSpendTiles::Parts{
            .button = button,
            .canvasGroup = node.Add<CanvasGroup>(),
            .buttonSpendContent = body,
            .titleView = AddLabel(body, {}, {0, 6}, {216, 110}, styles::Title(82, palette::kJadeShade)),
            .counterView = AddLabel(counter, {}, {40, 2}, {150, 70}, styles::OneLine(styles::Body(54))),
            .ringView = ring,
            .descriptionView = AddHoldLongerBubble(node),
            .camera = camera,
            .particlesForceField = forceField,
            .spendParticles = std::move(spendParticles),
            .pulseParticles = std::move(pulseParticles),
            .VFX_SparkleBlastMini = AddParticles(node, {}, SparkleBurst(260, 12)),
            .VFX_BuildingUpgrade = upgrade.GetNode(),
        });
    return node;
}

/// Calms the garden behind the button, which flowers would otherwise crowd.
void AddFootShade(Node& overlay) {
    // Anchored to both bottom corners, it spans the full width, so its own width is 0. With its
    // middle at 260 it covers the lowest 520, and the negative height scale turns the sprite
    // upside down within that same area.
    Node& shade = overlay.AddChild("Shade", {0, kFootShadeHeight / 2}, {0, kFootShadeHeight}, Anchors::Bottom());
    shade.SetAnchors({{0, 0}, {1, 0}}).SetLocalScale({1, -1, 1});
    shade.Add<Image>(CommonSprite("edge_fade"), kFootShade);
}

// Both ways on stand at the same place. That works because the behaviour's ReloadView never shows
// the two together.
PillButton& AddWayOn(Node& stage, Wording text) {
    return AddPillButton(stage, kNextControl, kGrovePlayPosition,
                         {.text = std::move(text), .size = kLargePillSize, .glyph = "icon_play"});
}

} // namespace

void BuildGroveScreen(Node& canvas, const GroveScreenReferences& references) {
    HarmonyGroveHandler& handler = references.behaviour.harmonyGroveHandler;
    ScreenFrame screen = AddScreen(canvas, handler.MainState());
    const GroveMap map = BuildGroveMap(screen.root, references.mapData, references.map);
    // The camera component gets its own copy of the map, which still refers to the same root and
    // views.
    auto& camera = map.root.Add<GroveCamera>(map, handler);

    Node& overlay = screen.root.AddChild("Overlay").Stretch();
    overlay.Add<Canvas>(Sorting{layers::kDefault, GroveMap::kControlsOrder});
    AddFootShade(overlay);
    Node& controls = screen.stage;
    // Moved under the overlay, the stage sorts with the controls and fades with the overlay's
    // canvas group. Keeping the local placement leaves the layout as it was.
    controls.SetParent(overlay, Node::Keep::Local);
    PillButton& play = AddWayOn(controls, "grove_next_level");
    PillButton& playAdventures = AddWayOn(controls, "continue");

    auto& behaviour = screen.Finish<UIBehaviour_HarmonyGrove>(
        references.behaviour,
        UIBehaviour_HarmonyGrove::Parts{
            .camera = camera,
            .backButtonView = AddBackScreenButton(controls, references.homeState).GetNode(),
            .ribbonView = AddNameRibbon(controls, camera, handler),
            .uiElementsCanvasGroup = overlay.Add<CanvasGroup>(),
            .expansionCompletionView = AddCompletionSign(map, handler),
            .playButtonView = play.GetNode(),
            .playAdventuresButtonView = playAdventures.GetNode(),
            .spendTilesButtonView = AddSpendButton(controls, map, camera, references.behaviour),
            .VFXBuildingUnlocked = AddMapOverlay(map, "Fireworks").Add<ParticleEmitter>(BuildingFireworks()),
        });

    // Clicks are wired last, since the handlers need the behaviour, which in turn needs the
    // buttons' nodes.
    play.OnClick.Subscribe(&behaviour, &UIBehaviour_HarmonyGrove::PlayNextLevel);
    // By way of the home screen, which the adventure's map goes back to.
    playAdventures.OnClick.Subscribe(behaviour, [&home = references.homeState, &adventure = references.adventureState] {
        home.Activate();
        adventure.Activate();
    });
}

} // namespace zolvane
