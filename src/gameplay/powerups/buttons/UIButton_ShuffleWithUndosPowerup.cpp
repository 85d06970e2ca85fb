/*
 * Replaces the immediate shuffle with a task that first takes tiles back from a full tank. The
 * debt is written to the saved board before the first delay, and input is held until the shuffle
 * has been started.
 */
#include "gameplay/powerups/buttons/UIButton_ShuffleWithUndosPowerup.h"

#include "engine/core/Waits.h"
#include "gameplay/board/BoardManager.h"
#include "gameplay/board/UIView_Board.h"
#include "gameplay/input/InputsHandler.h"
#include "gameplay/powerups/PowerUpsHandler.h"

namespace zolvane {

namespace {

constexpr const char* kUndosProcess = "shuffle_with_undos";
/// The popup gets out of the way.
constexpr Seconds kUndosDelay = 250ms;
constexpr Seconds kUndosDuration = 400ms;

} // namespace

UIButton_ShuffleWithUndosPowerup::UIButton_ShuffleWithUndosPowerup(Node& node, GameButton& button, PowerUpShine& shine,
                                                                   const References& references, Settings settings,
                                                                   PowerUpEffects& windView, BoardManager& boardManager,
                                                                   InputsHandler& inputBlocker)
    : UIButton_ShufflePowerUp(node, button, shine, references, std::move(settings), windView),
      _boardManager(boardManager), _inputBlocker(inputBlocker) {}

Task<> UIButton_ShuffleWithUndosPowerup::UndoAndShuffle() {
    // Binds the task to the board it was started on, so it does not go on to shuffle a later one.
    co_await EndsWith(_boardManager.BoardScope());
    // Held by a local, so input is released however the task ends, also when it is cut off with
    // the board.
    const ScopedProcess blocker = _inputBlocker.Hold(kUndosProcess);
    // The shuffle comes only after the undos, and the price is saved now: the board owes it until then.
    PendingEffects& pending = _boardManager.GetBoardData().Pending;
    pending.Shuffle = true;
    pending.ShuffleRemovesIce = _powerUpsHandler.ShuffleRemovesIce();
    _boardManager.SaveBoard();
    co_await Delay(kUndosDelay);
    _undoAudioData.Play();
    // A tank with room skips the undos and their wait: the shuffle starts after 250 ms, against
    // 650 ms for a full one.
    if (_boardManager.GetBoardData().IsTankFull()) {
        for (int undo = 0; undo < PowerUpsHandler::kShuffleUndos; ++undo)
            _powerUpsHandler.TakeBackTankTile();
        _boardManager.BoardView().ReloadTankView();
        co_await Delay(kUndosDuration);
    }
    // Names the parent's version on purpose. A virtual call would land in this class again and
    // start another UndoAndShuffle.
    UIButton_ShufflePowerUp::RunPowerUpUsageFlow();
}

} // namespace zolvane
