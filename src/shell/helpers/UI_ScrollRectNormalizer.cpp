/*
 * Opening the screen schedules `Process`, which sets the stored scroll position once the delay has
 * passed.
 */
#include "shell/helpers/UI_ScrollRectNormalizer.h"

#include "engine/core/Waits.h"
#include "engine/ui/ScrollView.h"

namespace zolvane {

void UI_ScrollRectNormalizer::Activated() {
    UIBehaviour_Component::Activated();
    CallDelayed(*this, _delay, [this] { Process(); });
}

void UI_ScrollRectNormalizer::Process() {
    _scrollRect.SetNormalizedPosition(_normalizedPosition);
}

} // namespace zolvane
