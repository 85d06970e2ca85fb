/*
 * Credits the piece that a won level carried and presents it on the win screen. OnGameCompleted
 * must run before Show, because it stores the piece, the event's id and the duplicate count that
 * the later steps draw from. Show then lays out the description, the grid and, for a duplicate,
 * the progress towards the chest. AnimateWisdomCompleted plays the grid's finish beside a change
 * of text, and OnChallengeCompleted passes on the stored id.
 */
#include "meta/wisdom/pieces/UIView_WisdomResultScreen.h"

#include "engine/core/Waits.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "framework/look/Label.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "meta/wisdom/pieces/UIView_WisdomDuplicates.h"
#include "meta/wisdom/pieces/UIView_WisdomProgressView.h"

namespace zolvane {

namespace {

constexpr float kResultGridScale = 0.8f;
constexpr Vec2 kRoomyGridPosition{0, 150};
constexpr float kResultOverlayAlpha = 0.5f;
constexpr float kDuplicatesSwell = 1.08f;
constexpr Seconds kResultStep = 300ms;

} // namespace

IWinWisdomPanel::Outcome UIView_WisdomResultScreen::OnGameCompleted() {
    const PlayedChallenge* challenge = _handler.GetPlayedChallengeData();
    // Read before the handler credits the piece, since that call can empty the count. With 4
    // before, the screen can still show 5 when the handler is back at 0.
    const int duplicatesBefore = challenge ? challenge->duplicates : 0;
    const WisdomPiece* piece = _handler.OnGameCompleted();
    if (!piece)
        return Outcome::NoPiece;
    _piece = *piece;
    _eventId = _handler.Data().EventId;
    // A duplicate adds nothing new to the set, so this branch reports a chest or a plain piece and
    // leaves completion to first finds.
    if (piece->Count > 1) {
        // A chest, once earned, has already emptied the count that this piece filled.
        _duplicatesReached = duplicatesBefore + 1;
        return _handler.IsDuplicatesChestEarned() ? Outcome::DuplicatesChest : Outcome::Piece;
    }
    return _handler.GetPlayedChallengeData()->IsCompleted() ? Outcome::ChallengeCompleted : Outcome::Piece;
}

void UIView_WisdomResultScreen::Hide() {
    EndActivities();
    _parts.content.SetActive(false);
}

void UIView_WisdomResultScreen::Show(bool skipAnimations) {
    const bool isDuplicate = _piece.Count > 1;
    ShowDescription(skipAnimations);
    // Hidden first, so a duplicate shown after an earlier win does not linger beside a first find.
    _parts.duplicateFoundView.GetNode().SetActive(false);
    if (isDuplicate) {
        AnimateView(_parts.duplicateFoundView.GetNode(), 1, skipAnimations);
        // Comes after AnimateView has switched the view on. The view's own activation draws the
        // handler's count, which the reached count has to replace.
        ShowDuplicatesProgress(skipAnimations);
    }

    UIView_WisdomProgressView& grid = _parts.progressView;
    grid.GetNode().SetAnchoredPosition(IsCompact() ? Vec2() : kRoomyGridPosition);
    // The reload has to precede the reveal. It shows the trophy part of a collected piece at once,
    // and the reveal hides that part again until the tile turns.
    grid.ReloadView();
    grid.AnimateTileReveal(_piece.Id, isDuplicate, skipAnimations);
    AnimateView(grid.GetNode(), kResultGridScale, skipAnimations);
    _parts.content.SetActive(true);

    _parts.overlayView.color.a = 0;
    // The overlay darkens to half within 500 ms, holds until 1.5 s and is clear again at 2 s. A
    // skipped show leaves it clear.
    if (!skipAnimations)
        Sequence(*this)
            .Append(Tween::Fade(_parts.overlayView, kResultOverlayAlpha, 500ms))
            .Insert(1500ms, Tween::Fade(_parts.overlayView, 0, 500ms));
}

// Either panel may be null. When one of them has something to show, the grid sits at its anchor
// instead of 150 higher.
bool UIView_WisdomResultScreen::IsCompact() const {
    const IWinRiverRacePanel* race = _panels.riverRace;
    return (_panels.grove && _panels.grove->CanPlay()) ||
           (race && (race->ShowProgressView() || race->HasProgressToShow()));
}

void UIView_WisdomResultScreen::ShowDescription(bool skip) {
    const bool isFirstFind = _piece.Count == 1;
    Label& description = _parts.descriptionView;
    description.GetNode().SetActive(isFirstFind);
    _parts.descriptionStarsView.SetActive(false);
    if (!isFirstFind)
        return;
    description.Say(_piece.IsRare ? "rare_piece_found" : "new_piece_found");
    description.color.a = skip ? 1 : 0;
    Tween::Fade(description, 1, kResultStep);
    if (_piece.IsRare)
        AnimateView(_parts.descriptionStarsView, 1, skip);
}

void UIView_WisdomResultScreen::AnimateView(Node& view, float scale, bool immediately) {
    // An earlier scale tween would carry on over the value set next, so it is stopped first.
    Tween::KillAll(view);
    view.SetLocalScale(immediately ? scale : 0).SetActive(true);
    if (!immediately)
        Tween::Scale(view, scale, kResultStep).SetEase(Ease::OutBack);
}

Task<> UIView_WisdomResultScreen::ShowDuplicatesProgress(bool skip) {
    UIView_WisdomDuplicates& view = _parts.duplicateFoundView;
    const int count = _duplicatesReached;
    // With a target of 5, a third duplicate starts at 2 and counts up to 3. A seventh stays at 5/5
    // with no count-up, and a skipped third shows 3 straight away.
    const bool countsUp = !skip && count <= view.Target();
    const int first = countsUp ? count - 1 : std::min(count, view.Target());
    view.ShowCount(first);
    view.ShowBar(first);
    if (!countsUp)
        co_return;

    // AnimateView is still growing this node for the first 300 ms, so the swell waits until that
    // has ended.
    co_await Delay(1s);
    Tween::Scale(view.GetNode(), kDuplicatesSwell, kResultStep).SetEase(Ease::OutBack);
    co_await Delay(500ms);
    _parts.duplicateShinyView.Play();
    view.MoveBar(count);
    // Gives the bar time to move before the number changes.
    co_await Delay(330ms);
    view.ShowCount(count);
    Tween::Scale(view.GetNode(), 1.0f, kResultStep).SetEase(Ease::InBack);
}

void UIView_WisdomResultScreen::TryClaimDuplicateRewards() {
    _handler.TryClaimDuplicateRewards();
}

Task<> UIView_WisdomResultScreen::AnimateWisdomCompleted() {
    const Task<> completed = _parts.progressView.AnimateCompleted();
    Tween::Fade(_parts.descriptionView, 0, kResultStep);
    co_await Delay(kResultStep);
    _parts.descriptionView.Say("completed");
    Tween::Fade(_parts.descriptionView, 1, kResultStep);
    // The banner is awaited last, so the text changes without waiting for it, yet the caller
    // resumes only when both are done.
    co_await completed;
}

} // namespace zolvane
