#pragma once

#include "engine/tween/Tween.h"
#include "gameplay/themes/TilePalette.h"
#include "gameplay/tiles/TileBody.h"

namespace zolvane {

class TileData;

/// The colours of one tile view: the free and the locked look, its opacity, and the blink of a blocker.
/// One of those changes runs at a time, and each stops the one before.
class TilePainter : public Owner {
public:
    static constexpr Seconds BlockingAnimationBlinkDuration = 330ms;
    static constexpr int BlockingAnimationBlinks = 2;

    TilePainter(const TileBody& body, const ThemesHandler& themesHandler);

    void SetColorTransition(const TileData& tile, Seconds duration, bool forceTransition);
    void SetOpacity(const TileData& tile, float opacity, Seconds duration, bool secondShadow, bool outline);
    void SetSecondShadow(bool enabled, Seconds duration);
    void SetOutline(bool enabled, Seconds duration);
    void HighlightBlock();
    /// Ends every change that is under way.
    void Stop();

private:
    struct Look {
        TileMaterials materials;
        Color face;
        Color badge;
        Color outline;
    };

    Look CurrentLook() const;
    void Show(const Look& look) const;
    void ShowOpacity(const TileMaterials& materials, float opacity, bool secondShadow, bool outline) const;
    Task<> Blink();
    void KillHighlightAnimation();

    const TileBody& _body;
    const ThemesHandler& _themesHandler;
    bool _lockState = false;
    Tween _transitioningTween;
    Task<> _highlightAnimation;
    TileMaterials _preHighlightMaterials;
};

} // namespace zolvane
