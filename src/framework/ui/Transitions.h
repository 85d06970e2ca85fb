#pragma once

#include "engine/core/Math.h"
#include "framework/ui/TransitionBase.h"

namespace zolvane {

inline constexpr Seconds kTransitionDuration = 250ms;

/// There at once, gone at once.
Transition InstantTransition();
/// Fades in and out.
Transition FadeTransition(Seconds duration = kTransitionDuration);
/// Fades in over the screen before it, and stays as it is under the next, so the window never shows through the two.
Transition CoverTransition(Seconds duration = kTransitionDuration);
/// Fades, while the content springs up from a smaller size and shrinks away again.
Transition PopTransition(Seconds duration = kTransitionDuration);

} // namespace zolvane
