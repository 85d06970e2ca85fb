/*
 * Declares a place for one month's trophy and the pair of places that makes a shelf. The places
 * are components on nodes; the shelf only refers to them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/daily/DailyChallengeHandler.h"

namespace zolvane {

class Image;
class Label;

/// One month's place in the collection.
class UIView_DailyChallengeCollectionTrophy final : public Component {
public:
    struct Parts {
        Image& trophyView;
        /// Holds `completedDateTextView`.
        Node& dateBackgroundView;
        Label& activeDateTextView;
        Label& completedDateTextView;
    };

    UIView_DailyChallengeCollectionTrophy(Node& node, const Parts& parts, const DailyChallengeHandler& handler)
        : Component(node), _parts(parts), _handler(handler) {}

    // Sets the month and redraws at once. It may be called again with another month.
    void Initialize(CalendarDate date);
    void ReloadView();

private:
    Parts _parts;
    const DailyChallengeHandler& _handler;
    // Keeps the date valid before `Initialize`.
    CalendarDate _date = DailyChallengeHandler::StartDate;
};

/// A shelf of the collection.
struct UIView_DailyChallengeCollectionRow {
    // The earlier month of the pair; the right one follows it.
    UIView_DailyChallengeCollectionTrophy& LeftTrophy;
    UIView_DailyChallengeCollectionTrophy& RightTrophy;
};

} // namespace zolvane
