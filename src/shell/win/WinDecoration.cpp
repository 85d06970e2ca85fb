/*
 * Builds the win screen's ornaments: the branches, the title ribbon, the level medal, the
 * adventure emblem and the side bursts. Each builder adds nodes under the parent it is given and
 * returns the parts to be moved or filled in later. Idle swaying is put on inner nodes, which
 * leaves the outer ones free for the slides and turns of UIAnimation_WinScreen, so the two never
 * set the same transform.
 */
#include "shell/win/WinDecoration.h"

#include "engine/render/AtlasCache.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "framework/look/Label.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/TextStyles.h"
#include "shell/helpers/CurvedText.h"
#include "shell/helpers/TweenLoop.h"
#include "shell/helpers/UIText_ChangeTextCase.h"
#include "shell/helpers/UI_PlayAnimations.h"
#include "shell/helpers/UI_Rotate.h"

namespace zolvane {

namespace {

// The scroll poses in UIAnimation_WinScreenMotion.cpp are laid out for this width and have to
// change with it.
constexpr Vec2 kRibbonSize{1090, 340};
constexpr float kRibbonScale = 0.76f;
/// How far each roll leans outwards, in degrees.
constexpr float kRollLean = 7;
constexpr float kRibbonArch = 47;
constexpr Vec2 kMedalCentre{0, 360};

/// A swing there and back that never ends.
AnimationController& AddSwing(Node& node, std::function<Tween()> makeTween) {
    // The step keeps its own copy of makeTween, but the nodes which that captures by reference
    // must live as long as the controller.
    std::vector<AnimationController::Step> steps{{[makeTween] { return makeTween().SetEase(Ease::InOutSine); }}};
    return node.Add<AnimationController>(std::move(steps), kForever, LoopType::BackAndForth);
}

/// Returns its tassel.
Node& AddRoll(Node& place, float side) {
    Node& roll = place.AddChild("Roll").SetLocalEuler({0, 0, -side * kRollLean});
    // Turns back by the angle that the roll leans, so that the tassel hangs straight: for side 1,
    // -7 + 7 = 0 degrees.
    Node& knot = roll.AddChild("Knot", {0, -157}).SetLocalEuler({0, 0, side * kRollLean});
    Node& tassel = AddPicture(knot, WinSprite("tassel")).GetNode();
    AddPicture(roll, WinSprite("ribbon_roll"));
    return tassel;
}

Tween SwingTassel(Node& tassel, float angle) {
    return Tween::PunchRotation(tassel, {0, 0, angle}, 3200ms, {.vibrato = 2});
}

} // namespace

Sprite WinSprite(std::string_view name) {
    return LoadSprite("ui/win", name);
}

std::vector<Node*> AddWinBranches(Node& root) {
    std::vector<Node*> branches;
    std::vector<AnimationController*> swings;
    for (const float side : {-1.0f, 1.0f}) {
        const bool isLeft = side < 0;
        // InitializeViews reads the sign of this x, -26 or 26, to choose which way the branch is
        // turned aside.
        Node& branch = root.AddChild("Branch", {side * 26, -60}, {}, isLeft ? Anchors::TopLeft() : Anchors::TopRight());
        Node& bough = AddPicture(branch, WinSprite(isLeft ? "branch_left" : "branch_right")).GetNode();
        // The left bough takes 2.6 s for a swing and the right one 3.4 s, so they do not sway in
        // step.
        swings.push_back(
            &AddSwing(bough, [&bough, side] { return Tween::RotateZ(bough, side * 2, 3s + side * 400ms); }));
        branches.push_back(&branch);
    }
    root.Add<UI_PlayAnimations>(std::move(swings));
    return branches;
}

UIAnimation_WinScreen::Ribbon AddWinRibbon(Node& stage) {
    Node& ribbon = stage.AddChild("Ribbon", {0, -400}, kRibbonSize, Anchors::Top()).SetLocalScale(kRibbonScale);
    Image& band = AddPicture(ribbon, WinSprite("ribbon_band"), {0, -16});

    Node& window = ribbon.AddChild("TitleWindow", {}, kRibbonSize, Anchors::Left());
    // With the pivot on the left edge, that edge stays put when UnrollRibbon changes the width,
    // and the title is uncovered from left to right.
    window.SetPivot({0, 0.5f}).SetAnchoredPosition({}).Add<RectMask>();
    // Placed 545 from the window's left edge, half the full width, so the lettering does not shift
    // while the window widens.
    Node& lettering = window.AddChild("Lettering", {kRibbonSize.x / 2, -18}, {}, Anchors::Left());
    Label& title = AddLabel(lettering, "win_title", {}, {880, 190}, styles::Title(142, palette::kVermilionShade));
    // A parabola, like the band's edges. The lettering is narrower than the band, so its ends are already part way up.
    title.GetNode().Add<CurvedText>(title, Curve{{0, 0.35f, 2.6f}, {0.5f, 1}, {1, 0.35f, -2.6f}}, kRibbonArch);

    // Mirrors kScrollUnrolled, x 7 against -7 at the same y, so the two rolls end up level. The
    // right one gets its place from UnrollRibbon.
    Node& leftTassel = AddRoll(ribbon.AddChild("LeftScroll", {7, -22.25f}, {}, Anchors::Left()), -1);
    Node& rightScroll = ribbon.AddChild("RightScroll", {}, {}, Anchors::Right());
    Node& rightTassel = AddRoll(rightScroll, 1);
    ribbon.Add<TweenLoop>(SwingTassel(leftTassel, 12), SwingTassel(rightTassel, -15), 4500ms);
    // Making the Ribbon stores the node's present position as its rest, so the ribbon must already
    // stand at (0, -400).
    return {ribbon, rightScroll, band, window, 550ms};
}

WinMedal AddWinMedal(Node& stage) {
    // It hangs from the top edge by its foot, so that at (0, 0) it is just out of sight.
    Node& panel = stage.AddChild("Level", {0, -1110}, {}, Anchors::Top());
    Node& medal = panel.AddChild("Medal", {0, 300});
    AddPicture(medal, WinSprite("medal_petals")).GetNode().Add<UI_Rotate>(-4.0f);
    AddPicture(medal, WinSprite("medal_face"));

    Label& caption = AddLabel(medal, "level", {0, 104}, {250, 70}, styles::OneLine(styles::Body(52, palette::kGold)));
    caption.GetNode().Add<UIText_ChangeTextCase>(TextCase::UPPERCASE);
    Label& number = AddLabel(medal, {}, {0, -16}, {330, 270}, styles::Title(204, palette::kDeepJade));

    Node& leftCloud = AddPicture(medal, WinSprite("cloud"), {-210, -190}).GetNode();
    // The negative x scale mirrors the cloud, so one sprite serves both sides.
    Node& rightCloud = AddPicture(medal, WinSprite("cloud"), {220, -196}).GetNode().SetLocalScale({-0.94f, 0.94f, 1});
    AddPicture(medal, WinSprite("lotus_pads"), {0, -240});
    Node& lotus = AddPicture(medal, WinSprite("lotus_flower"), {0, -240}).GetNode();
    AddParticles(medal, {0, 20}, Twinkles({720, 480}, 4));
    // Both clouds drift 30 units outwards and back, from -210 to -240 and from 220 to 250. Their
    // different times, 4 s and 5 s, keep them out of step.
    medal.Add<UI_PlayAnimations>(std::vector{
        &AddSwing(leftCloud, [&leftCloud] { return Tween::AnchoredMoveX(leftCloud, -240, 4s); }),
        &AddSwing(rightCloud, [&rightCloud] { return Tween::AnchoredMoveX(rightCloud, 250, 5s); }),
        &AddSwing(lotus, [&lotus] { return Tween::Scale(lotus, 1.07f, 2s); }),
    });
    return {panel, number};
}

Node& AddWinAdventureEmblem(Node& stage) {
    Node& emblem = AddPicture(stage, WinSprite("adventure_emblem"), kMedalCentre).GetNode();
    AddParticles(emblem, {}, Twinkles({640, 440}, 4));
    return emblem;
}

ParticleEmitter& AddWinSideBurst(Node& stage, float side) {
    ParticleEffect effect = PetalBurst(28);
    // Side -1 gives 42 to 90 degrees and side 1 gives 90 to 138: two mirrored fans of 48 degrees
    // that meet at 90.
    effect.direction = {90 + side * 24 - 24, 90 + side * 24 + 24};
    effect.speed = {600, 3000};
    effect.size = {30, 54};
    return AddParticles(stage, {side * 560, -60}, effect);
}

} // namespace zolvane
