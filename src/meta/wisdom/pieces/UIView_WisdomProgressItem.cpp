/*
 * Builds one piece as a solid tile and plays the two ways in which it can be found. Initialize
 * dresses the body in the theme's art and lays the trophy part over the face of a collected piece.
 * Both animations start from PrepareForAnimation, which lifts the piece in depth, and end in
 * FinishAnimation, which lowers it again. SetTrophyPart has to come before either, because the
 * overlay stays off while it has no sprite.
 */
#include "meta/wisdom/pieces/UIView_WisdomProgressItem.h"

#include "engine/core/Waits.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "framework/look/Palette.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "framework/look/Sounds.h"
#include "gameplay/themes/ThemesHandler.h"

namespace zolvane {

namespace {

constexpr float kPieceFaceShare = 0.7f;
/// Small enough for its corners to stay within the tile's round ones.
constexpr Vec2 kTrophyPartSize{2.16f, 2.96f};
constexpr float kTrophyPartDepth = -0.83f;
constexpr float kPieceFlareSide = 9;
constexpr float kPieceFlareDepth = 1.6f;
constexpr float kLiftedPieceDepth = -500;

constexpr Seconds kRevealTurnDelay = 300ms;
constexpr Seconds kRevealTurnDuration{0.5333334f};
constexpr Seconds kRevealPulseDelay = 600ms;
constexpr Seconds kRevealFlipTime{0.3666667f};
constexpr Seconds kRevealSparkleTime = 1250ms;

struct PulseStep {
    float scale;
    float seconds;
};
// The steps run back to back from 600 ms and last about 0.83 s in all. The last scale equals
// kRestScale, so the piece ends at its resting size without a separate reset.
constexpr PulseStep kRevealPulse[] = {{160, 0.1666667f}, {222, 0.1833333f}, {240, 0.15f},
                                      {100, 0.1666667f}, {120, 0.1f},       {110, 0.0666667f}};

Node& AddPieceFlare(Node& node) {
    Node& flare = AddGlyph(node, "rays", {}, kPieceFlareSide, palette::kHalo).GetNode();
    return flare.SetLocalPosition({0, 0, kPieceFlareDepth}).SetActive(false);
}

Image& AddTrophyPart(Node& block) {
    Node& part = block.AddChild("TrophyPart", {}, kTrophyPartSize);
    return part.SetLocalPosition({0, 0, kTrophyPartDepth}).Add<Image>();
}

ParticleEmitter& AddPieceSparkles(Node& node) {
    Node& holder = node.AddChild("Sparkles").SetLocalPosition({0, 0, kTileEffectsDepth});
    return AddParticles(holder.SetLocalScale(1 / kTileArtUnitsPerUnit), {}, SparkleBurst());
}

} // namespace

// The trophy part hangs from the body's block, so _body must stay declared ahead of
// _trophyMaskView in the class: members are initialised in the order of their declaration.
UIView_WisdomProgressItem::UIView_WisdomProgressItem(Node& node, const ThemesHandler& themesHandler,
                                                     bool useBlueVersion)
    : Component(node), _themesHandler(themesHandler), _useBlueVersion(useBlueVersion), _flareView(AddPieceFlare(node)),
      _body(TileBody::Build(node, TileBody::Detail::CloseUp)), _trophyMaskView(AddTrophyPart(_body.block)),
      _sparkleBlast(AddPieceSparkles(node)) {
    _body.shadow.SetActive(false);
    ShowTrophyPart(false);
}

void UIView_WisdomProgressItem::Initialize(const WisdomChallengeAssets& assets, const WisdomPiece* piece) {
    Initialize(_useBlueVersion ? assets.BlueIcon() : assets.DarkIcon(), piece);
}

// A null piece is dressed as a common one that has not been collected.
void UIView_WisdomProgressItem::Initialize(const Sprite& face, const WisdomPiece* piece) {
    const bool isRare = piece && piece->IsRare;
    _body.Dress(_themesHandler);
    _body.ShowFace(face, kPieceFaceShare);
    _body.badgeView.sprite = _themesHandler.GetWisdomChallengeSprite(isRare, _useBlueVersion);
    _body.mainView.materials = _useBlueVersion ? _themesHandler.GetWisdomChallengeBlueMaterials(isRare)
                                               : _themesHandler.GetWisdomChallengeMaterials(isRare);
    ShowTrophyPart(piece && piece->IsCollected);
}

void UIView_WisdomProgressItem::SetTrophyPart(const Sprite& part) {
    _trophyMaskView.sprite = part;
}

void UIView_WisdomProgressItem::ShowTrophyPart(bool show) {
    // The flag alone is not enough: without a sprite the image stays disabled, whatever the caller
    // asks.
    _trophyMaskView.SetEnabled(show && _trophyMaskView.sprite);
}

// Brings the piece to one known pose, whatever an earlier animation left behind. Tweens on the
// node, the block and the flare are killed before their transforms are reset, since one still
// running would write over the new values. The trophy part is hidden as well, so a caller that
// wants it visible has to show it afterwards.
void UIView_WisdomProgressItem::PrepareForAnimation() {
    Node& node = GetNode();
    EndActivities();
    for (const Node* moving : {&node, &_body.block, &_flareView})
        Tween::KillAll(*moving);
    // Only the depth changes here. The x and y that place the piece in its grid are kept.
    node.SetLocalPosition({Vec2(node.LocalPosition()), kLiftedPieceDepth}).SetLocalScale(kRestScale).SetLocalEuler({});
    _body.block.SetLocalEuler({});
    _flareView.SetActive(true).SetLocalScale(0);
    ShowTrophyPart(false);
}

void UIView_WisdomProgressItem::FinishAnimation() {
    GetNode().SetLocalPosition({Vec2(GetNode().LocalPosition()), 0});
    _flareView.SetActive(false);
}

void UIView_WisdomProgressItem::AnimateReveal(bool skip) {
    PrepareForAnimation();
    const Sequence reveal(*this);
    // The block turns, not the node, so the turn and the pulse of the node's scale do not disturb
    // each other. It runs from 300 to about 833 ms.
    reveal.Insert(kRevealTurnDelay, Tween::RotateBeyond360(_body.block, {0, 360, 0}, kRevealTurnDuration));
    // Two loops of 300 ms take the flare from 0 to 1 and back, so it has shrunk away by 1200 ms,
    // before FinishAnimation switches it off.
    reveal.Insert(kRevealPulseDelay, Tween::Scale(_flareView, 1.0f, 300ms).SetLoops(2, LoopType::BackAndForth));
    Seconds at = kRevealPulseDelay;
    for (const PulseStep& step : kRevealPulse) {
        reveal.Insert(at, Tween::Scale(GetNode(), step.scale, Seconds(step.seconds)));
        at += Seconds(step.seconds);
    }
    // The trophy part appears about 67 ms into the turn, so the face changes while the block is
    // moving.
    reveal.InsertCallback(kRevealFlipTime, [this] {
        PlaySound("wisdom_flip");
        ShowTrophyPart(true);
    });
    reveal.InsertCallback(kRevealSparkleTime, [this] { _sparkleBlast.Play(); });
    reveal.OnComplete([this] { FinishAnimation(); });
    // A skipped reveal is built in full and then completed at once, so both paths share one
    // description of the end state.
    if (skip)
        reveal.Complete();
}

void UIView_WisdomProgressItem::AnimateDuplicate(bool skip) {
    PrepareForAnimation();
    // Has to follow PrepareForAnimation, which has just hidden the part. A duplicate was collected
    // before, so its picture shows from the start.
    ShowTrophyPart(true);
    if (skip)
        FinishAnimation();
    else
        Shake();
}

Task<> UIView_WisdomProgressItem::Shake() {
    co_await Delay(500ms);
    Tween::PunchRotation(GetNode(), {0, 0, 10}, 500ms);
    // The wait is counted from the start of the 500 ms punch, so the piece rests for 300 ms before
    // it is lowered.
    co_await Delay(800ms);
    FinishAnimation();
}

} // namespace zolvane
