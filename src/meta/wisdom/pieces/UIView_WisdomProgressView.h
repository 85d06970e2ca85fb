#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "meta/wisdom/WisdomChallengeData.h"

#include <vector>

namespace zolvane {

class BoardManager;
class Image;
class ThemesHandler;
class UIView_WisdomProgressItem;
class WisdomChallengeHandler;

/// An event's twelve pieces, which together show its trophy.
class UIView_WisdomProgressView final : public UIBehaviour_Component {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = WisdomChallengeData::kPieceCount / kColumns;

    struct References {
        const WisdomChallengeHandler& handler;
        const ThemesHandler& themesHandler;
        const BoardManager& boardManager;
    };

    struct Options {
        /// The event that ended last, in place of the current one.
        bool showPrevious = false;
        bool enableTimer = false;
        bool useBlueVersion = false;
    };

    struct Parts {
        /// In piece order.
        std::vector<UIView_WisdomProgressItem*> tilesView;
        /// The whole trophy, which unrolls over the pieces within its mask.
        Image& trophyView;
        Node& completedView;
        Node& completedMaskView;
        Node& trailView;
        Image& highlightView;
        Node& timerView;
    };

    UIView_WisdomProgressView(Node& node, const References& references, const Options& options, Parts parts);

    void Activated() override;
    void ReloadView();
    void AnimateTileReveal(int pieceId, bool duplicate, bool skip);
    Task<> AnimateCompleted();

private:
    const PlayedChallenge* ChooseChallenge() const;

    References _references;
    Options _options;
    Parts _parts;
    /// The level whose win last completed an event.
    int _animationLevel = -1;
};

} // namespace zolvane
