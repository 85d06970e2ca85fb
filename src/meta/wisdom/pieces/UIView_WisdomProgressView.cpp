/*
 * Shows an event's pieces as a grid, each carrying its own cut of the trophy picture, and rolls
 * the whole trophy out over them when the set is complete. ReloadView picks the event, cuts the
 * trophy and dresses the items; AnimateTileReveal then plays on one of them. AnimateCompleted also
 * records the board's level, which ChooseChallenge later uses to keep the finished event on
 * screen.
 */
#include "meta/wisdom/pieces/UIView_WisdomProgressView.h"

#include "engine/core/Waits.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "gameplay/board/BoardManager.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "meta/wisdom/pieces/UIView_WisdomProgressItem.h"

namespace zolvane {

namespace {

constexpr float kCompletedLiftScale = 1.188f;
constexpr Vec2 kCompletedLiftPosition{0, 119};

/// The pieces run in rows from the top left.
Sprite TrophyPartOf(const Sprite& trophy, int piece) {
    const Vec2 cells{UIView_WisdomProgressView::kColumns, UIView_WisdomProgressView::kRows};
    // Rows count down from the top while the picture's coordinates start at the bottom left, hence
    // the flipped row. With 4 columns and 3 rows, piece 0 lands in cell (0, 2), and piece 5 in
    // cell (1, 1), which spans 0.25 to 0.5 across and a third to two thirds up.
    const Vec2 cell{piece % UIView_WisdomProgressView::kColumns,
                    UIView_WisdomProgressView::kRows - 1 - piece / UIView_WisdomProgressView::kColumns};
    Sprite part = trophy;
    part.uvBottomLeft = trophy.Uv(cell / cells);
    part.uvTopRight = trophy.Uv((cell + 1.0f) / cells);
    part.size = trophy.size / cells;
    return part;
}

} // namespace

UIView_WisdomProgressView::UIView_WisdomProgressView(Node& node, const References& references, const Options& options,
                                                     Parts parts)
    : UIBehaviour_Component(node), _references(references), _options(options), _parts(std::move(parts)) {}

void UIView_WisdomProgressView::Activated() {
    UIBehaviour_Component::Activated();
    ReloadView();
}

// Clears what AnimateCompleted leaves behind before it looks for an event. With no event or no
// assets it stops there, and the items keep the look they had.
void UIView_WisdomProgressView::ReloadView() {
    _parts.timerView.SetActive(_options.enableTimer);
    _parts.highlightView.color.a = 0;
    _parts.completedView.SetActive(false);

    const PlayedChallenge* challenge = ChooseChallenge();
    const WisdomChallengeAssets* assets = challenge ? _references.handler.GetAssets(challenge->id) : nullptr;
    if (!assets)
        return;
    const Sprite trophy = assets->Trophy();
    _parts.trophyView.sprite = trophy;
    for (const WisdomPiece& piece : challenge->tiles) {
        UIView_WisdomProgressItem& item = *_parts.tilesView.at(piece.Id);
        // The part goes in before Initialize, which shows the overlay of a collected piece only if
        // its sprite is already set.
        item.SetTrophyPart(TrophyPartOf(trophy, piece.Id));
        item.Initialize(*assets, &piece);
    }
}

const PlayedChallenge* UIView_WisdomProgressView::ChooseChallenge() const {
    const WisdomChallengeHandler& handler = _references.handler;
    if (_options.showPrevious)
        return handler.GetEndedChallengeData();
    const PlayedChallenge* current = handler.GetPlayedChallengeData();
    // With no cooldown the next event has begun while the win that completed the last is still on screen.
    const bool isAhead =
        current && current->TotalFound() == 0 && _animationLevel == _references.boardManager.GetBoardData().Level;
    // If the win on level 20 completed an event and the board is still at level 20, a current
    // event with nothing found is passed over for the previous one. Once the level changes or a
    // piece is found, the current event shows.
    return current && !isAhead ? current : handler.GetPreviousChallengeData();
}

void UIView_WisdomProgressView::AnimateTileReveal(int pieceId, bool duplicate, bool skip) {
    UIView_WisdomProgressItem& item = *_parts.tilesView.at(pieceId);
    if (duplicate)
        item.AnimateDuplicate(skip);
    else
        item.AnimateReveal(skip);
}

Task<> UIView_WisdomProgressView::AnimateCompleted() {
    // Stored before the first wait, so a reload during the animation already finds it.
    _animationLevel = _references.boardManager.GetBoardData().Level;
    Node& banner = _parts.completedView;
    banner.SetLocalScale(1).SetAnchoredPosition({}).SetActive(true);
    _parts.trailView.SetActive(true);
    Tween::Width(_parts.completedMaskView.SetWidth(0), banner.Size().x, 1s).SetEase(Ease::Linear);
    // The highlight starts 100 ms before the mask has opened fully, is at its brightest from 1.2
    // to 1.5 s, and is gone by 1.8 s. The banner lifts at 2.1 s.
    co_await Delay(900ms);
    Tween::Fade(_parts.highlightView, 1, 300ms);
    co_await Delay(600ms);
    _parts.trailView.SetActive(false);
    Tween::Fade(_parts.highlightView, 0, 300ms);
    co_await Delay(600ms);
    Tween::Scale(banner, kCompletedLiftScale, 300ms);
    Tween::AnchoredMove(banner, kCompletedLiftPosition, 300ms);
    // By then the collection covers it.
    CallDelayed(*this, 800ms, [&banner] { banner.SetLocalScale(1).SetAnchoredPosition({}); });
    // Waits only for the lift, so the caller resumes at 2.4 s, while the banner returns to its
    // place at 2.9 s.
    co_await Delay(300ms);
}

} // namespace zolvane
