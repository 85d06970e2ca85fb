/*
 * Plays the collection of the daily tiles as one timed sequence. `Activated` puts the nodes back
 * to their starting state and launches `PlayAnimation`, which calls the steps one after another
 * with fixed delays between them. The steps only start tweens and return at once, so a duration in
 * a step and the delay after it must be changed together. The tiles are reported as matched at the
 * very end, after the popup has closed.
 */
#include "meta/daily/UIView_DailyTileCollectedAnimation.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/ui/UISystem.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/hud/UIVIew_GameplayTopBar.h"

namespace zolvane {

namespace {

// Five degrees more than a full turn, hence `RotateBeyond360`.
constexpr float kPieceWhirlAngle = -365;
constexpr float kEmblemSwellScale = 1.25f;
/// With these the emblem comes to rest looking like the top bar's icon.
constexpr float kEmblemLandingAngle = 29;
constexpr float kEmblemLandingScale = 0.25f;
constexpr float kDailyIconHop = 10;
constexpr Seconds kDailyIconHopTime = 160ms;
// Shared by the flight's tweens and the wait before `Close`, so that the popup does not leave
// before the emblem lands.
constexpr Seconds kEmblemFlightTime = 750ms;

constexpr Vec2 YinStartPosition{-50, 50};
constexpr Vec2 YangStartPosition{-50, -50};
constexpr Vec2 ThirdStartPosition{50, 0};
// The sprites' pivots are at these places of the emblem.
constexpr Vec2 YinEndPosition{48, -105};
constexpr Vec2 YangEndPosition{78, 127};
constexpr Vec2 ThirdEndPosition{-99, 26};

Node& AddEmblemPicture(Node& stage, std::string_view name) {
    return AddPicture(stage, LoadSprite("tiles/daily", name)).GetNode();
}

} // namespace

// The emblem's position and the dimmer's alpha are noted before the first run, because the
// animation changes both and each new run has to restore them.
UIView_DailyTileCollectedAnimation::UIView_DailyTileCollectedAnimation(Node& node, const Parts& parts,
                                                                       const References& references)
    : UIBehaviour_Component(node), _parts(parts), _references(references),
      _yinYangPosition(parts.yinYangView.LocalPosition()), _backgroundAlpha(parts.backgroundView.color.a) {}

void UIView_DailyTileCollectedAnimation::Activated() {
    UIBehaviour_Component::Activated();
    // Uncovered by a popup that had taken its place.
    if (_animation.IsRunning())
        return;
    for (const Piece& piece : _parts.pieces) {
        // A tween left from an earlier run would go on overwriting the values set below.
        Tween::KillAll(piece.view);
        piece.view.SetActive(false).SetLocalEuler({});
    }
    Tween::KillAll(_parts.yinYangView);
    // The scale is left alone here, since `JoinPieces` sets it before the emblem is seen.
    _parts.yinYangView.SetActive(false).SetLocalEuler({}).SetLocalPosition(_yinYangPosition);
    _parts.backgroundView.color.a = _backgroundAlpha;
    // Kept in a member so that a later `Activated` can tell whether the sequence is still running.
    _animation = PlayAnimation();
}

Task<> UIView_DailyTileCollectedAnimation::PlayAnimation() {
    BoardManager& boardManager = _references.boardManager;
    // Tied to the board's scope before the first delay, because the last step works on that
    // board's tiles.
    co_await EndsWith(boardManager.BoardScope());
    _parts.canvasGroup.alpha = 0;
    Tween::Fade(_parts.canvasGroup, 1, 500ms);
    co_await Delay(250ms);
    ShowPieces();
    // Shorter than the 500 ms pop of the pieces, so the whirl sets in during its last 100 ms.
    co_await Delay(400ms);
    WhirlPieces();
    // The pieces are swapped for the emblem 50 ms before their move ends and 100 ms before their
    // turn does, so there is no moment of standing still.
    co_await Delay(1650ms);
    JoinPieces();
    // The swell takes the first half of this; the emblem then rests at full size for 500 ms. The
    // flight's own scaling therefore never meets the swell.
    co_await Delay(1000ms);
    FlyToTopBar();
    co_await Delay(kEmblemFlightTime);
    Close();
    co_await Delay(500ms);
    // Comes 4550 ms after the start. The tiles are looked up now, not at the beginning, so the
    // board's current state decides.
    boardManager.OnTilesMatched(TileUtils::Where(boardManager.GetBoardData().Tiles(),
                                                 [](const TileData& tile) { return tile.IsDailyChallenge(); }));
}

void UIView_DailyTileCollectedAnimation::ShowPieces() {
    for (const Piece& piece : _parts.pieces) {
        // Tweens start from the present value, so the scale has to be 0 before the pop begins.
        piece.view.SetActive(true).SetAnchoredPosition(piece.startPosition).SetLocalScale(0);
        Tween::Scale(piece.view, 1, 500ms).SetEase(Ease::OutBack);
    }
    _collectedAudioData.Play();
}

void UIView_DailyTileCollectedAnimation::WhirlPieces() {
    for (const Piece& piece : _parts.pieces) {
        Tween::RotateBeyond360(piece.view, {0, 0, kPieceWhirlAngle}, 1750ms).SetEase(Ease::InOutCubic);
        Tween::AnchoredMove(piece.view, piece.endPosition, 1700ms).SetEase(Ease::InCubic);
    }
}

void UIView_DailyTileCollectedAnimation::JoinPieces() {
    for (const Piece& piece : _parts.pieces)
        piece.view.SetActive(false);
    _parts.yinYangView.SetActive(true).SetLocalScale(1);
    _parts.particles.Play();
    Tween::Scale(_parts.yinYangView, kEmblemSwellScale, 500ms).SetEase(Ease::OutBack);
}

void UIView_DailyTileCollectedAnimation::FlyToTopBar() {
    Node& emblem = _parts.yinYangView;
    // The target is read once, at take-off, and in world space, as the icon belongs to the top bar
    // and not to this popup.
    Tween::Move(emblem, _references.topBar.GetParts().dailyChallengeIcon.WorldPosition(), kEmblemFlightTime)
        .OnComplete([this] { CountInTopBar(); });
    Tween::RotateZ(emblem, kEmblemLandingAngle, kEmblemFlightTime);
    Tween::Scale(emblem, kEmblemLandingScale, kEmblemFlightTime);
    // Quicker than the flight: the dimmer is gone 250 ms before the emblem arrives.
    Tween::Fade(_parts.backgroundView, 0, 500ms);
}

void UIView_DailyTileCollectedAnimation::CountInTopBar() {
    _references.topBar.ReloadDailyTextView();
    Node& icon = _references.topBar.GetParts().dailyChallengeIcon;
    // Read before the hop, so that the second tween returns the icon to exactly this height.
    const float restY = icon.AnchoredPosition().y;
    // The hop lasts 320 ms in all and runs on while the popup closes. The inner lambda therefore
    // holds the icon and the height, not `this`.
    Tween::AnchoredMoveY(icon, restY + kDailyIconHop, kDailyIconHopTime)
        .SetEase(Ease::InSine)
        .OnComplete([&icon, restY] { Tween::AnchoredMoveY(icon, restY, kDailyIconHopTime).SetEase(Ease::OutSine); });
}

void UIView_DailyTileCollectedAnimation::Close() {
    UIStateBase& state = _references.state;
    // If another state lies on top, going back would close that one, so this state is removed by
    // itself.
    if (state.IsCurrent())
        state.GetSystem().OnBack();
    else
        state.GetSystem().RemoveStateIfExists(state);
}

void BuildDailyTilesCollectedPopup(Node& canvas, const UIView_DailyTileCollectedAnimation::References& references) {
    ScreenFrame screen =
        AddScreen(canvas, references.state, {.transition = InstantTransition(), .layer = layers::kPopups});
    Node& content = screen.root.AddChild("Content").Stretch();
    // Braced members are built in the order written, so the children are added from the dimmer up
    // to the particles; reordering them reorders the children.
    const UIView_DailyTileCollectedAnimation::Parts parts{
        .canvasGroup = content.Add<CanvasGroup>(),
        .backgroundView = AddDimmer(content),
        .pieces = {{{AddEmblemPicture(content, "yin"), YinStartPosition, YinEndPosition},
                    {AddEmblemPicture(content, "yang"), YangStartPosition, YangEndPosition},
                    {AddEmblemPicture(content, "third"), ThirdStartPosition, ThirdEndPosition}}},
        .yinYangView = AddEmblemPicture(content, "emblem"),
        .particles = AddParticles(content, {}, SparkleBurst(560, 48))};
    // Added once the parts are complete, because its constructor reads the emblem's position and
    // the dimmer's alpha.
    content.Add<UIView_DailyTileCollectedAnimation>(parts, references);
    screen.Finish();
}

} // namespace zolvane
