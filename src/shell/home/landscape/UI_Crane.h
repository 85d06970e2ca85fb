#pragma once

#include "engine/core/Task.h"
#include "shell/home/landscape/LandscapeAnimation.h"

#include <vector>

namespace zolvane {

/// The crane shifts its weight, and now and then lifts a wing or stretches its raised leg.
class UI_Crane final : public LandscapeAnimation {
public:
    /// Turns some joints from rest to an angle and back.
    struct Move {
        struct Turn {
            Node* joint;
            float rotation;
        };

        std::vector<Turn> turns;
        /// One way, in seconds.
        Between duration;
    };

    struct Moves {
        Move idle;
        Move wing;
        Move legs;
    };

    UI_Crane(Node& node, Moves moves) : LandscapeAnimation(node), _moves(std::move(moves)) {}

private:
    void Play() override { Live(); }
    void Rest() override;
    Task<> Live();
    Task<> Perform(const Move* move);

    Moves _moves;
};

} // namespace zolvane
