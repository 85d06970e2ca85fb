/*
 * Declares the page that owns the list of shelves and takes a `RowTemplate` to build them, which
 * keeps the look of a shelf out of the class.
 */
#pragma once

#include "framework/ui/UIBehaviour.h"
#include "meta/daily/trophies/UIView_DailyChallengeCollectionTrophy.h"

namespace zolvane {

class CollectionScreens;
class ScrollView;
class UIState;

/// The collection's page of month trophies: two to a shelf, from the first month to this one.
class UIBehaviour_DailyChallengeCollection final : public UIBehaviour {
public:
    using RowTemplate = std::function<UIView_DailyChallengeCollectionRow(Node& container)>;

    UIBehaviour_DailyChallengeCollection(Node& node, ScreenSetup setup, ScrollView& list, RowTemplate rowTemplate,
                                         const DailyChallengeHandler& handler);

    // Can be called repeatedly: it adds shelves only when months are lacking, and initializes all
    // of them again.
    void ReloadView();

private:
    void ActivateContent() override;
    Task<> ScrollToLatestTrophy();

    ScrollView& _list;
    RowTemplate _rowTemplate;
    const DailyChallengeHandler& _handler;
    // Entry N holds months 2N and 2N + 1 counted from `StartDate`.
    std::vector<UIView_DailyChallengeCollectionRow> _rows;
};

void BuildDailyCollectionPage(Node& canvas, CollectionScreens& collection, UIState& state,
                              const DailyChallengeHandler& handler);

} // namespace zolvane
