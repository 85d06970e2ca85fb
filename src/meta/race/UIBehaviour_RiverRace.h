#pragma once

#include "framework/ui/UIBehaviour.h"

namespace zolvane {

class Label;
class RiverRaceSystem;
class UIView_RiverRaceLane;

/// The river with its five boats. They set out from where the player last saw them, and follow the race from then on.
class UIBehaviour_RiverRace final : public UIBehaviour {
public:
    struct Lane {
        UIView_RiverRaceLane& view;
        Label& name;
    };

    /// A lane for each of a race's players, in their order.
    UIBehaviour_RiverRace(Node& node, ScreenSetup setup, std::vector<Lane> lanes, RiverRaceSystem& system);

protected:
    void ActivateContent() override;

private:
    void MoveBoats();

    std::vector<Lane> _lanes;
    RiverRaceSystem& _system;
};

} // namespace zolvane
