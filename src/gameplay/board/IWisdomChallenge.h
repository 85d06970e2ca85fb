#pragma once

#include "board/tiles/TileDataSimplified.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace zolvane {

/// What a level asks of the wisdom challenge.
class IWisdomChallenge {
public:
    virtual ~IWisdomChallenge() = default;

    /// On every start and restore, before the board is laid out.
    virtual void OnGameStarted() = 0;
    /// The piece for a new level to carry.
    virtual std::optional<TileDataSimplified> GetNextTile() const = 0;

    /// These two return whether a popup opened.
    virtual bool TryShowEndedPopup() = 0;
    virtual bool TryShowStartedPopup() = 0;
    /// Only one event has ever started. An explanation follows that one's popup.
    virtual bool IsFirstEvent() const = 0;

    /// Shows a stuck player the piece that is at stake.
    virtual Sprite NoMovesPicture(int piece) const = 0;
};

} // namespace zolvane
