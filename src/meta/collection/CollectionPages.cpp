/*
 * Maps each collection page to its screen state and moves between them.
 */
#include "meta/collection/CollectionPages.h"

#include "framework/ui/UISystem.h"

namespace zolvane {

void CollectionPages::Add(CollectionPage page, UIState& state, Availability isAvailable) {
    // Adding the same page again replaces its entry.
    _entries[static_cast<std::size_t>(page)] = {&state, std::move(isAvailable)};
}

bool CollectionPages::IsAvailable(CollectionPage page) const {
    const Entry& entry = EntryOf(page);
    // A page that was never added has no state and so is unavailable; one added without a check is
    // always available.
    return entry.state && (!entry.isAvailable || entry.isAvailable());
}

void CollectionPages::OpenFirst() const {
    const auto first = std::ranges::find_if(kAllCollectionPages, [this](auto page) { return IsAvailable(page); });
    if (first != kAllCollectionPages.end())
        EntryOf(*first).state->Activate();
}

void CollectionPages::TurnTo(CollectionPage page) const {
    UIState* state = EntryOf(page).state;
    if (!state || state->IsCurrent())
        return;
    // The current page leaves the history before the new one enters, so turning pages does not
    // pile up steps back.
    state->GetSystem().RemoveLastState();
    state->Activate();
}

} // namespace zolvane
