#pragma once

/// The sorting layers, back to front. Within one, `Sorting::order` decides, and then the screen opened last is on top.
namespace zolvane::layers {

enum : int {
    /// "Default": screens, the board and its tiles.
    kDefault = 0,
    /// A screen's parts that stay in front of every tile, such as flying rewards and messages.
    kForeground,
    /// The highlight fader.
    kFader,
    /// "TutorialOverlayTiles": tiles, and the tank, lifted above the fader.
    kTutorialOverlayTiles,
    /// What the fader highlights.
    kHighlighted,
    /// A screen that opens while the game screen is still there beneath it.
    kCoveringScreens,
    kPopups,
    /// Over every popup: effects, screen wipes, toasts.
    kOverlays,
    /// The in-game loading overlay, with what it highlights one order above it.
    kLoading,
};

} // namespace zolvane::layers
