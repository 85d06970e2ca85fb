/*
 * Opening the river sets each boat at its racer's earlier position and then sends it on to the
 * current one; a refresh while the river is open does only the second step. Lanes and players are
 * paired by index, so both must keep the same order, and a race needs at least as many players as
 * there are lanes.
 */
#include "meta/race/UIBehaviour_RiverRace.h"

#include "framework/look/Label.h"
#include "framework/race/RiverRaceSimulation.h"
#include "framework/race/RiverRaceSystem.h"
#include "meta/race/UIView_RiverRaceLane.h"

namespace zolvane {

namespace {

constexpr Seconds kFirstBoatDelay = 450ms;
constexpr Seconds kBoatStagger = 140ms;

// Rival names repeat after kRivalCount: id 1 gives rival 1, and id kRivalCount + 1 gives rival 1
// again.
Wording RacerName(const RiverRaceData::PlayerInfo& racer) {
    if (racer.IsLocal())
        return "river_race_you";
    return {"river_race_rival_" + std::to_string((racer.Id - 1) % RiverRaceSimulation::kRivalCount + 1)};
}

} // namespace

UIBehaviour_RiverRace::UIBehaviour_RiverRace(Node& node, ScreenSetup setup, std::vector<Lane> lanes,
                                             RiverRaceSystem& system)
    : UIBehaviour(node, std::move(setup)), _lanes(std::move(lanes)), _system(system) {
    system.OnRefreshed.Subscribe(*this, [this] {
        if (IsOpen())
            MoveBoats();
    });
}

void UIBehaviour_RiverRace::ActivateContent() {
    UIBehaviour::ActivateContent();
    if (!_system.Data().HasEvent())
        return;
    const RiverRaceData::PlayedEvent& race = _system.Data().ActiveEvent();
    for (std::size_t index = 0; index < _lanes.size(); ++index) {
        const RiverRaceData::PlayerInfo& racer = race.Players[index];
        _lanes[index].name.Say(RacerName(racer));
        // Animated sets the look to start from. If it is false and Failed is true, Follow sees a
        // difference and the boat keels over in view.
        _lanes[index].view.Place(racer.PreviousPosition, race.Levels, racer.Animated);
    }
    MoveBoats();
}

void UIBehaviour_RiverRace::MoveBoats() {
    if (!_system.Data().HasEvent())
        return;
    Seconds delay = kFirstBoatDelay;
    bool anyMoved = false;
    // Each lane uses up its turn even if its boat stays put, so the third always waits 450 + 2 ×
    // 140 = 730 ms.
    for (std::size_t index = 0; index < _lanes.size(); ++index, delay += kBoatStagger) {
        const RiverRaceData::PlayerInfo& racer = _system.Data().ActiveEvent().Players[index];
        _lanes[index].view.Follow(racer, delay);
        _lanes[index].view.ShowPosition(racer);
        anyMoved |= _lanes[index].view.IsSailing();
    }
    if (anyMoved)
        _system.MarkBoatsSeen();
}

} // namespace zolvane
