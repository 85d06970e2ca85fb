#pragma once

#include "board/tiles/TileData.h"
#include "engine/core/Task.h"
#include "framework/audio/AudioData.h"
#include "framework/events/Events.h"

namespace zolvane {

class BoardManager;
class HapticSystem;
class InputsHandler;
class UIView_Tile;

/// Plays the animations of many tiles at once, through the tiles' own events. Each ends with the board it began on.
class TileAnimationsHandler : public Owner {
public:
    TileAnimationsHandler(const HapticSystem& hapticSystem, InputsHandler& inputsHandler,
                          SimpleEvent& onDeactivateHighlightEvent);

    /// The deal-in: the board's tiles come in from the four sides. No tile can be tapped meanwhile.
    Task<> Shuffle(BoardManager& boardManager, std::function<void()> onCompleted);
    /// Three tiles vanish where they lie.
    void MatchTiles(BoardManager& boardManager, TileList tiles);
    /// Two tiles draw apart and smash together.
    Task<> MashTiles(BoardManager& boardManager, UIView_Tile& first, UIView_Tile& second);

    static Task<> PlayMatchTilesAnimation(const BoardManager& boardManager, Vec3 position, Seconds duration);
    /// One of them is back on the board.
    static bool IsMatchAnimationCancelled(const UIView_Tile& left, const UIView_Tile& right);

private:
    Task<> Land(BoardManager& boardManager, const TileData& tile);
    void PlayMatchFeedback() const;

    const HapticSystem& _hapticSystem;
    InputsHandler& _inputsHandler;
    SimpleEvent& _onDeactivateHighlightEvent;
    AudioData _matchTilesAudioData{"tiles_match"};
    AudioData _tilesDistributedAudioData{"tiles_deal"};
};

} // namespace zolvane
