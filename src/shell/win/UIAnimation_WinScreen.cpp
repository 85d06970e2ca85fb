/*
 * Runs the win screen's presentation as a chain of coroutines, started by the first activation for
 * a won board. Present awaits the opening, then the adventure or the progression part, and brings
 * in the bottom buttons last. Timed waits go through Duration, so once _speedUpAnimations is set
 * the later ones take no time, while waits for focus stay. The race and the progress bar run as
 * tasks of their own, which SetFinalState can replace without ending the chain.
 */
#include "shell/win/UIAnimation_WinScreen.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "gameplay/board/BoardManager.h"
#include "shell/helpers/ParticleFadeOut.h"
#include "shell/rewards/ProgressRewardsHandler.h"
#include "shell/win/UIBehaviour_WinGame.h"
#include "shell/win/UIView_ProgressRewardsBar.h"

namespace zolvane {

namespace {
using WisdomOutcome = IWinWisdomPanel::Outcome;

constexpr Seconds kPetalsStay = 4s;
constexpr Seconds kWisdomPieceStay = 2s;
} // namespace

UIAnimation_WinScreen::UIAnimation_WinScreen(Node& node, const References& references, Parts parts)
    : UIBehaviour_Component(node), _references(references), _parts(std::move(parts)) {
    // Read before InitializeViews first turns the branches aside. SwingBranchesIn returns them to
    // these angles, matched by index.
    for (const Node* branch : _parts.branchViews)
        _cachedBranchesRotation.push_back(branch->LocalEuler());
}

// This runs within the counting of the win, so the piece and the chest are saved together with it.
void UIAnimation_WinScreen::Activated() {
    UIBehaviour_Component::Activated();
    _speedUpAnimations = false;
    BoardData& board = _references.boardManager.GetBoardData();
    // On a return to a board already counted, only the speed-up flag has been reset: no panel is
    // parked again and nothing is handed out twice.
    if (board.RewardsClaimed)
        return;

    // Ends whatever an earlier win left running before InitializeViews parks the panels, so that
    // an old routine cannot bring them in again.
    SkipAnimation();
    InitializeViews();
    board.RewardsClaimed = true;
    _references.boardManager.SaveBoard();
    IWinWisdomPanel* wisdom = _references.panels.wisdom;
    // Asked for once and passed down the chain. Without a panel it is NoPiece, which is why
    // PresentWisdom may dereference the panel for the other outcomes.
    const WisdomOutcome outcome = wisdom ? wisdom->OnGameCompleted() : WisdomOutcome::NoPiece;
    // An adventure's levels have numbers of their own, which say nothing of the way to a chest.
    if (!IsAdventure())
        _references.progressRewardsHandler.PrepareCurrentRewards(board.Level, kProgressRewardsPlacement);
    _presentation = Present(outcome);
}

void UIAnimation_WinScreen::SkipAnimation() {
    _presentation.Cancel();
    _raceRoutine.Cancel();
    _barRoutine.Cancel();
    _parts.petalsParticleFadeOut.Stop();
    _parts.petalsParticleSystem.GetNode().SetActive(false);
}

void UIAnimation_WinScreen::SetFinalState() {
    if (!_presentation.IsRunning())
        return;
    // Set first, so that waits and tweens begun from here on have zero length; CompleteMotion then
    // ends the tweens already under way. A timed wait that has already begun still runs out.
    _speedUpAnimations = true;
    CompleteMotion();
    if (_raceRoutine.IsRunning()) {
        _raceRoutine.Cancel();
        _references.panels.riverRace->SetFinalState();
    }
    if (_barRoutine.IsRunning()) {
        _barRoutine.Cancel();
        // A bar task still running has not reached ShowRewards yet, so starting it over without
        // animation opens the chest just once.
        _barRoutine = _parts.progressRewardsBar.SetFinalState(false);
    }
    if (IWinGrovePanel* grove = _references.panels.grove)
        grove->SetFinalState();
}

Task<> UIAnimation_WinScreen::Present(WisdomOutcome wisdom) {
    _parts.speedUpControl.SetActive(true);
    SetRaceInteractable(false);
    co_await PresentOpening();
    if (IsAdventure())
        co_await PresentAdventure();
    else
        co_await PresentProgression(wisdom);
    // If PresentProgression has already brought the buttons in, this moves them from their rest
    // place to the same place, and nothing is seen.
    SlideIn(_parts.bottomButtonsView);
    co_await WaitForSeconds(300ms);
    SetRaceInteractable(true);
    _parts.speedUpControl.SetActive(false);
}

Task<> UIAnimation_WinScreen::PresentOpening() {
    _parts.petalsParticleSystem.GetNode().SetActive(true);
    _parts.petalsParticleFadeOut.FadeOutParticles(kPetalsStay);
    co_await WaitForSeconds(100ms);
    _parts.vfxSideExplosionLeft.Play();
    _parts.vfxSideExplosionRight.Play();
    SwingBranchesIn();
    co_await WaitForSeconds(200ms);
    UnrollRibbon();
}

Task<> UIAnimation_WinScreen::PresentAdventure() {
    if (const IWinGrovePanel* grove = _references.panels.grove; grove && grove->IsUnlockedForAdventures())
        co_await PresentGrove();
    co_await FadeQuoteIn();
}

Task<> UIAnimation_WinScreen::PresentProgression(WisdomOutcome wisdom) {
    const ProgressRewardsHandler& progress = _references.progressRewardsHandler;
    const int level = _references.boardManager.GetBoardData().Level;
    const bool hasChest = progress.IsAvailable(level) && progress.HasRewards(level);
    // These two outcomes make PresentWisdom claim something, so the buttons must not come in early
    // for them.
    const bool hasWisdomRewards =
        wisdom == WisdomOutcome::DuplicatesChest || wisdom == WisdomOutcome::ChallengeCompleted;

    co_await WaitForSeconds(100ms);
    SlideIn(_parts.levelView);
    co_await WaitForSeconds(100ms);
    co_await PresentRiverRace();
    co_await PresentGrove();
    // With nothing to claim, the player may leave while the rest plays.
    if (!hasChest && !hasWisdomRewards) {
        SlideIn(_parts.progressRewardsView);
        co_await WaitForSeconds(100ms);
        SlideIn(_parts.bottomButtonsView);
        SetRaceInteractable(true);
    }
    co_await PresentWisdom(wisdom);
    // The claims in PresentWisdom can put a screen in front. The chest has to wait until the win
    // screen is current again.
    co_await Focused();
    co_await WaitForSeconds(200ms);
    co_await PresentProgressRewards(hasChest);
}

Task<> UIAnimation_WinScreen::PresentRiverRace() {
    IWinRiverRacePanel* race = _references.panels.riverRace;
    if (!race || !race->HasProgressToShow())
        co_return;
    SlideInY(_parts.riverRaceProgressView);
    co_await WaitForSeconds(200ms);
    if (_speedUpAnimations) {
        race->SetFinalState();
    } else {
        _raceRoutine = race->Animate();
        // Polls the member instead of awaiting the task, so that when SetFinalState cancels the
        // race this chain goes on.
        co_await Until([this] { return !_raceRoutine.IsRunning(); });
    }
    race->ShowResultIfCompleted();
    co_await Focused();
}

Task<> UIAnimation_WinScreen::PresentGrove() {
    SlideInY(_parts.harmonyGroveProgressView);
    IWinGrovePanel* grove = _references.panels.grove;
    if (!grove || !grove->IsVisible())
        co_return;
    co_await WaitForSeconds(300ms);
    if (_speedUpAnimations)
        grove->SetFinalState();
    else
        grove->Animate();
    co_await WaitForSeconds(300ms);
}

Task<> UIAnimation_WinScreen::PresentWisdom(WisdomOutcome wisdom) {
    if (wisdom == WisdomOutcome::NoPiece) {
        co_await FadeQuoteIn();
        co_return;
    }
    IWinWisdomPanel& panel = *_references.panels.wisdom;
    panel.Show(_speedUpAnimations);
    // In steps, so that a speed-up cuts this long wait short too.
    for (Seconds waited{}; waited < Duration(kWisdomPieceStay); waited += GetTimeline().DeltaTime())
        co_await NextFrame();
    if (wisdom == WisdomOutcome::DuplicatesChest) {
        panel.TryClaimDuplicateRewards();
    } else if (wisdom == WisdomOutcome::ChallengeCompleted) {
        co_await panel.AnimateWisdomCompleted();
        // Has to come before OnChallengeCompleted: the flag makes DeactivateContent keep the win
        // screen as it is, so it must be up when the collection covers the screen.
        WinGame().OnWisdomOverlap();
        panel.OnChallengeCompleted();
    }
    // Lets a frame pass before the caller checks Focused, so that a screen asked for just above
    // has time to take the focus.
    co_await NextFrame();
}

Task<> UIAnimation_WinScreen::PresentProgressRewards(bool hasChest) {
    SlideIn(_parts.progressRewardsView);
    _barRoutine = _parts.progressRewardsBar.SetFinalState(!_speedUpAnimations);
    // Only a chest is waited for. Its task ends once ShowRewards has been called, and Focused then
    // holds the chain until the win screen is in front again. Without a chest the bar fills by
    // itself while the chain goes on.
    if (hasChest) {
        co_await Until([this] { return !_barRoutine.IsRunning(); });
        co_await NextFrame();
        co_await Focused();
    }
    co_await WaitForSeconds(100ms);
}

void UIAnimation_WinScreen::SetRaceInteractable(bool interactable) const {
    if (IWinRiverRacePanel* race = _references.panels.riverRace)
        race->SetInteractable(interactable);
}

bool UIAnimation_WinScreen::IsAdventure() const {
    return _references.boardManager.GetBoardData().IsAdventureGame();
}

// A cast to a reference, so it throws std::bad_cast if the component belongs to another kind of
// behaviour.
UIBehaviour_WinGame& UIAnimation_WinScreen::WinGame() const {
    return dynamic_cast<UIBehaviour_WinGame&>(*Behaviour());
}

Until UIAnimation_WinScreen::Focused() const {
    return Until([&screen = WinGame()] { return screen.IsFocused(); });
}

} // namespace zolvane
