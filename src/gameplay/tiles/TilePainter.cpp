/*
 * Recolours the parts of a tile, at once or over time. Colour transitions, opacity fades and the
 * blink share _transitioningTween, and each calls KillHighlightAnimation before it starts.
 * Transitions and opacity write a whole look through Show, while the blink touches only the
 * block's materials. The second shadow and the outline also have fades of their own, which run
 * beside the shared tween.
 */
#include "gameplay/tiles/TilePainter.h"

#include "gameplay/themes/ThemesHandler.h"

namespace zolvane {

namespace {

/// Each colour of a blink comes in over this part of its time.
constexpr Seconds kBlinkBlend = 110ms;

TileMaterials MixMaterials(TileMaterials from, const TileMaterials& to, float share) {
    for (std::size_t slot = 0; slot < from.size(); ++slot)
        from[slot] = {Lerp(from[slot].color, to[slot].color, share), Lerp(from[slot].shade, to[slot].shade, share)};
    return from;
}

void FadeTo(Graphic& graphic, float alpha, Seconds duration) {
    Tween::KillAll(graphic);
    if (duration > 0s)
        Tween::Fade(graphic, alpha, duration);
    else
        graphic.color.a = alpha;
}

} // namespace

TilePainter::TilePainter(const TileBody& body, const ThemesHandler& themesHandler)
    : Owner(body.block.GetTimeline()), _body(body), _themesHandler(themesHandler) {}

TilePainter::Look TilePainter::CurrentLook() const {
    return {_body.mainView.materials, _body.faceView.color, _body.badgeView.color, _body.outlineView.color};
}

void TilePainter::Show(const Look& look) const {
    _body.mainView.materials = look.materials;
    _body.faceView.color = _body.backView.color = look.face;
    _body.badgeView.color = look.badge;
    _body.outlineView.color = look.outline;
    // Ice stays bright: it is locked wherever it lies, and the tile shows through it.
    _body.freezeView.color.a = look.face.a;
}

void TilePainter::SetColorTransition(const TileData& tile, Seconds duration, bool forceTransition) {
    const bool locked = _themesHandler.HasLockedLook(tile);
    // An unforced call that changes nothing returns before the kill, so a blink or transition
    // under way goes on.
    if (std::exchange(_lockState, locked) == locked && !forceTransition)
        return;
    KillHighlightAnimation();

    const Look to{_themesHandler.GetTileMaterials(tile), _themesHandler.GetFaceColor(locked),
                  _themesHandler.GetWisdomColor(locked), _themesHandler.GetOutlineColor(locked)};
    if (duration <= 0s) {
        Show(to);
        return;
    }
    // CurrentLook is read after the kill, which has put an interrupted transition at its end, so
    // this one starts from finished colours.
    const auto step = [this, from = CurrentLook(), to](float share) {
        Show({MixMaterials(from.materials, to.materials, share), Lerp(from.face, to.face, share),
              Lerp(from.badge, to.badge, share), Lerp(from.outline, to.outline, share)});
    };
    const auto finish = [this, to] { Show(to); };
    // A kill finishes it too. Colours left half mixed would not match _lockState, and an unforced
    // call would then see no change and leave them so.
    _transitioningTween = Tween::Value(*this, 0.0f, 1, duration, step).OnComplete(finish).OnKill(finish);
}

// Unlike a colour transition, a stopped fade stays at the opacity it had reached. The next one
// starts from the face's alpha, so a fade to 1 that follows a stop at 0.4 runs from 0.4.
void TilePainter::SetOpacity(const TileData& tile, float opacity, Seconds duration, bool secondShadow, bool outline) {
    KillHighlightAnimation();
    const auto show = [this, materials = _themesHandler.GetTileMaterials(tile), secondShadow, outline](float value) {
        ShowOpacity(materials, Clamp01(value), secondShadow, outline);
    };
    if (duration > 0s)
        _transitioningTween = Tween::Value(*this, _body.faceView.color.a, opacity, duration, show);
    else
        show(opacity);
}

void TilePainter::ShowOpacity(const TileMaterials& materials, float opacity, bool secondShadow, bool outline) const {
    Look look = CurrentLook();
    look.materials = materials;
    for (MeshMaterial& material : look.materials)
        material.color.a = opacity;
    look.face.a = look.badge.a = opacity;
    if (outline)
        look.outline.a = opacity;
    Show(look);

    // Opacity scales each shadow's own full strength: at 0.5 a shadow is half as dark as at rest,
    // not half opaque.
    _body.shadowView.color.a = TileBody::kShadowOpacity * opacity;
    if (secondShadow)
        _body.secondShadowView.color.a = TileBody::kSecondShadowOpacity * opacity;
}

void TilePainter::SetSecondShadow(bool enabled, Seconds duration) {
    FadeTo(_body.secondShadowView, enabled ? TileBody::kSecondShadowOpacity : 0, duration);
}

void TilePainter::SetOutline(bool enabled, Seconds duration) {
    FadeTo(_body.outlineView, enabled ? 1 : 0, duration);
}

void TilePainter::HighlightBlock() {
    KillHighlightAnimation();
    // Saved only after the kill, which restores the materials under a running blink. Otherwise a
    // blink's colour could be kept as the one to return to.
    _preHighlightMaterials = _body.mainView.materials;
    _highlightAnimation = Blink();
}

Task<> TilePainter::Blink() {
    const auto blendTo = [this](const TileMaterials& to) {
        const auto step = [this, from = _body.mainView.materials, to](float share) {
            _body.mainView.materials = share == 1 ? to : MixMaterials(from, to, share);
        };
        _transitioningTween = Tween::Value(*this, 0.0f, 1, kBlinkBlend, step);
    };
    // Each colour blends in for 110ms and then holds for 220ms. Two blocking materials would make
    // four steps, 1320ms, and 110ms more for the way back.
    for (int blink = 0; blink < BlockingAnimationBlinks; ++blink) {
        for (const MeshMaterial& material : _themesHandler.GetTileBlockingMaterials()) {
            blendTo({material, material});
            co_await Delay(BlockingAnimationBlinkDuration);
        }
    }
    blendTo(_preHighlightMaterials);
    // Waiting here keeps the task running through the last blend, so a kill during it still
    // restores the saved materials.
    co_await _transitioningTween;
}

void TilePainter::KillHighlightAnimation() {
    if (_highlightAnimation.IsRunning()) {
        _highlightAnimation.Cancel();
        _body.mainView.materials = _preHighlightMaterials;
    }
    // Without a blink, this ends a transition or an opacity fade; the transition's OnKill then
    // shows its final colours.
    _transitioningTween.Kill();
}

// The calls with 0s also end the fades of those two graphics, which KillHighlightAnimation leaves
// alone.
void TilePainter::Stop() {
    KillHighlightAnimation();
    SetSecondShadow(true, 0s);
    SetOutline(true, 0s);
}

} // namespace zolvane
