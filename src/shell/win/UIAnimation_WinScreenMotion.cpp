/*
 * Moves the win screen's panels with tweens. InitializeViews parks them out of sight, the slide,
 * swing and unroll functions bring them to rest, and CompleteMotion jumps running tweens to their
 * end. A panel's rest is the position its node had when the Panel was built, so that must happen
 * before anything parks the node.
 */
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "shell/win/UIAnimation_WinScreen.h"

namespace zolvane {

namespace {

constexpr Seconds kWinSlide = 300ms;
constexpr float kBranchDelaySpread = 0.05f;
constexpr float kBranchParkedAngle = 90;

// Out of sight: from the top edge, and from the bottom one.
constexpr Vec2 kRibbonParked{0, 300};
constexpr Vec2 kLevelParkedForGood{0, 600};
constexpr float kSidePanelParkedY = 2000;
constexpr Vec2 kBottomParked{0, -300};

/// The right-hand roll on its way along the ribbon's arch, from the ribbon's right end.
struct ScrollPose {
    Vec2 position;
    float angle;
    float fill;
};

constexpr ScrollPose kScrollRolledUp{{-1000, -5}, 29.4f, 0.089f};
// Half of the ribbon's width of 1090 lies to the right of the roll here, hence x = -545 and a fill
// of 0.5.
constexpr ScrollPose kScrollHalfway{{-545, 26.4f}, 14.7f, 0.5f};
constexpr ScrollPose kScrollUnrolled{{-7, -22.25f}, 0, 1};

void Park(Node& node, Vec2 position) {
    // A slide left over from the last win would otherwise go on pulling the node away from its
    // parked place.
    Tween::KillAll(node);
    node.SetAnchoredPosition(position);
}

} // namespace

UIAnimation_WinScreen::Panel::Panel(Node& node) : node(node), rest(node.AnchoredPosition()) {}

void UIAnimation_WinScreen::InitializeViews() {
    const WinPanels& panels = _references.panels;
    if (panels.wisdom)
        panels.wisdom->Hide();
    Park(_parts.ribbon.view.node, kRibbonParked);
    // PresentAdventure never slides the level panel in, so on an adventure it stays where it is
    // put here.
    Park(_parts.levelView.node, IsAdventure() ? kLevelParkedForGood : Vec2());

    // A side panel that will be alone is centred.
    const bool hasGrove = panels.grove && panels.grove->CanPlay();
    const bool hasRace = panels.riverRace && panels.riverRace->ShowProgressView() && !IsAdventure();
    const Panel& race = _parts.riverRaceProgressView;
    const Panel& grove = _parts.harmonyGroveProgressView;
    // The x chosen here is final, because SlideInY changes y alone. With both panels present each
    // keeps the x it was built at.
    Park(race.node, {hasGrove ? race.rest.x : 0, kSidePanelParkedY});
    Park(grove.node, {hasRace ? grove.rest.x : 0, kSidePanelParkedY});

    Tween::KillAll(_parts.quoteView);
    _parts.quoteView.alpha = 0;
    for (Node* branch : _parts.branchViews) {
        Tween::KillAll(*branch);
        branch->SetLocalEuler({0, 0, branch->AnchoredPosition().x >= 0 ? -kBranchParkedAngle : kBranchParkedAngle});
    }
    Park(_parts.bottomButtonsView.node, kBottomParked);
    Park(_parts.progressRewardsView.node, kBottomParked);
}

void UIAnimation_WinScreen::SwingBranchesIn() {
    for (std::size_t i = 0; i < _parts.branchViews.size(); ++i) {
        // Negative draws become 0, so about half the branches start at once: -0.03 gives no delay,
        // 0.04 gives 40 ms.
        const Seconds delay(std::max(RandomRange(-kBranchDelaySpread, kBranchDelaySpread), 0.0f));
        Tween::Rotate(*_parts.branchViews[i], _cachedBranchesRotation[i], Duration(kWinSlide))
            .SetEase(Ease::OutBack)
            .SetDelay(Duration(delay));
    }
}

void UIAnimation_WinScreen::UnrollRibbon() {
    const Ribbon& ribbon = _parts.ribbon;
    Node& scroll = ribbon.rightScroll;
    _unrolling.Kill();
    // The tweens call this after the function has returned. That works because ribbon refers to
    // the member _parts.ribbon and not to a local.
    const auto setFill = [&ribbon](float fill) {
        ribbon.bgImage.fillAmount = fill;
        ribbon.titleWindow.SetWidth(fill * ribbon.view.node.Size().x);
    };
    setFill(kScrollRolledUp.fill);
    scroll.SetAnchoredPosition(kScrollRolledUp.position).SetLocalEuler({0, 0, kScrollRolledUp.angle});

    const Seconds speed = Duration(ribbon.scrollAnimationSpeed);
    const Sequence sequence(scroll);
    const auto rollOn = [&](const ScrollPose& from, const ScrollPose& to, Seconds fillDuration) {
        sequence.Append(Tween::Value(scroll, from.fill, to.fill, fillDuration, setFill).SetEase(Ease::Linear))
            .Join(Tween::AnchoredMove(scroll, to.position, speed / 2).SetEase(Ease::Linear))
            .Join(Tween::RotateZ(scroll, to.angle, speed / 2).SetEase(Ease::Linear));
    };
    // With the 550 ms that AddWinRibbon sets, the roll moves for 275 ms in each half. The fill
    // takes 275 ms in the first and about 292 ms in the second.
    rollOn(kScrollRolledUp, kScrollHalfway, 0.5f * speed);
    rollOn(kScrollHalfway, kScrollUnrolled, 0.53f * speed);
    // The sequence belongs to the scroll node, which CompleteMotion does not visit, so it is kept
    // here to be completed on its own.
    _unrolling = sequence;
    SlideIn(ribbon.view);
}

// A panel already in motion is left to finish, so a second request does not restart its bounce.
void UIAnimation_WinScreen::SlideIn(const Panel& panel) {
    if (!Tween::IsAnyPlaying(panel.node))
        Tween::AnchoredMove(panel.node, panel.rest, Duration(kWinSlide)).SetEase(Ease::OutBack);
}

void UIAnimation_WinScreen::SlideInY(const Panel& panel) {
    Tween::AnchoredMoveY(panel.node, panel.rest.y, Duration(kWinSlide)).SetEase(Ease::OutBack);
}

// The fade runs by itself. The returned wait is just as long, so awaiting it means awaiting the
// end of the fade.
Delay UIAnimation_WinScreen::FadeQuoteIn() {
    Tween::Fade(_parts.quoteView, 1, Duration(kWinSlide));
    return WaitForSeconds(kWinSlide);
}

void UIAnimation_WinScreen::CompleteMotion() {
    _unrolling.Complete();
    for (const Node* branch : _parts.branchViews)
        Tween::CompleteAll(*branch);
    // A panel still parked has no tween to complete, so it stays out of sight until its turn
    // comes.
    for (const Panel* panel :
         {&_parts.ribbon.view, &_parts.levelView, &_parts.riverRaceProgressView, &_parts.harmonyGroveProgressView,
          &_parts.progressRewardsView, &_parts.bottomButtonsView})
        Tween::CompleteAll(panel->node);
}

} // namespace zolvane
