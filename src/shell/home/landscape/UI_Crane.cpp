/*
 * Loops without end: an idle move, then a roll that adds a wing move, a leg move or nothing, then
 * idle again.
 */
#include "shell/home/landscape/UI_Crane.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zolvane {
namespace {

constexpr int kCraneRollLimit = 10000;
constexpr int kCraneOutcomes = 5;
constexpr int kWingOutcome = 0;
constexpr int kLegsOutcome = 1;

} // namespace

Task<> UI_Crane::Live() {
    while (true) {
        co_await Perform(&_moves.idle);
        // The remainder picks one of five outcomes: 10 gives the wing, 11 the legs, and 12 to 14
        // go straight back to idle.
        const int outcome = RandomRange(0, kCraneRollLimit) % kCraneOutcomes;
        if (outcome == kLegsOutcome)
            co_await Perform(&_moves.legs);
        else if (outcome == kWingOutcome)
            co_await Perform(&_moves.wing);
    }
}

Task<> UI_Crane::Perform(const Move* move) {
    const Seconds duration = move->duration.DrawSeconds();
    Tween last;
    for (const Move::Turn& turn : move->turns)
        last = Tween::RotateZ(*turn.joint, turn.rotation, duration)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(2, LoopType::BackAndForth);
    // The turns share one drawn duration, so the last tween stands for the whole move.
    co_await last;
}

void UI_Crane::Rest() {
    for (const Move* move : {&_moves.idle, &_moves.wing, &_moves.legs})
        for (const Move::Turn& turn : move->turns) {
            // Running tweens go first, or they would turn the joint away from zero again.
            Tween::KillAll(*turn.joint);
            turn.joint->SetLocalEuler(Vec3(0));
        }
}

} // namespace zolvane
