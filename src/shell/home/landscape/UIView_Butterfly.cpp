/*
 * Moves a butterfly between an unseen start and a resting place on the stage, in an endless
 * coroutine that alternates flights and pauses. The flag _onStartPoint says which end it belongs
 * to, and so decides the next flight, the length of the pause and where the butterfly reappears.
 */
#include "shell/home/landscape/UIView_Butterfly.h"

#include "engine/scene/Node.h"
#include "shell/home/landscape/LandscapeAnimation.h"
#include "shell/home/landscape/WingBeat.h"

#include <array>

namespace zolvane {
namespace {

constexpr Seconds kButterflyFlight = 4s;
constexpr Between kButterflyRest{3, 5};
constexpr Between kButterflyAbsence{5, 10};

/// Each from the point before it: the way in is in world units, the way out in canvas units.
constexpr std::array<Vec2, 5> kStepsToTarget{{{0, 1}, {-1.7f, -1}, {-1.7f, 1}, {-1.7f, -1}, {-1.7f, 1}}};
constexpr std::array<Vec2, 5> kStepsAway{{{0, 100}, {-150, -100}, {-150, 200}, {-150, -100}, {-150, 100}}};

// Adds up the steps from `from` and closes with `to`. On the way out from (-410, -505) the points
// are (-410, -405), (-560, -505), (-710, -305), (-860, -405), (-1010, -305) and the final point.
std::vector<Vec3> ZigZag(Vec3 from, const std::array<Vec2, 5>& steps, Vec3 to) {
    std::vector<Vec3> points;
    for (const Vec2& step : steps)
        points.push_back(from += Vec3(step, 0));
    points.push_back(to);
    return points;
}

} // namespace

void UIView_Butterfly::Activated() {
    UIBehaviour_Component::Activated();
    // SetVisible ends all running flows, so it has to come before Live.
    SetVisible(!_onStartPoint);
    _parts.animator.fly = false;
    Butterfly().SetLocalPosition((_onStartPoint ? _parts.startPoint : _parts.targetPoint).LocalPosition());
    Live();
}

void UIView_Butterfly::Deactivated() {
    UIBehaviour_Component::Deactivated();
    SetVisible(false);
}

void UIView_Butterfly::SetVisible(bool visible) {
    EndActivities();
    _flight.Kill();
    Butterfly().SetActive(visible);
}

Task<> UIView_Butterfly::Live() {
    co_await Delay(kButterflyRest.DrawSeconds());
    while (true) {
        if (_onStartPoint)
            co_await FlyToTarget();
        else
            co_await FlyAway();
        co_await Delay((_onStartPoint ? kButterflyAbsence : kButterflyRest).DrawSeconds());
    }
}

Task<> UIView_Butterfly::FlyToTarget() {
    // Changed at take-off and not on landing, so a flight cut short by closing the screen counts
    // as finished when it opens again.
    _onStartPoint = false;
    TakeOff();
    const auto path = ZigZag(Butterfly().WorldPosition(), kStepsToTarget, _parts.targetPoint.WorldPosition());
    _flight = Tween::Path(Butterfly(), path, kButterflyFlight);
    co_await _flight;
    _parts.animator.fly = false;
}

Task<> UIView_Butterfly::FlyAway() {
    _onStartPoint = true;
    TakeOff();
    const auto path = ZigZag(Butterfly().LocalPosition(), kStepsAway, _parts.finalPoint.LocalPosition());
    _flight = Tween::LocalPath(Butterfly(), path, kButterflyFlight);
    co_await _flight;
    _parts.animator.fly = false;
    // The final point lies far beyond the haze's limit, so this jump back to the start is not
    // seen.
    Butterfly().SetLocalPosition(_parts.startPoint.LocalPosition());
}

void UIView_Butterfly::TakeOff() {
    Butterfly().SetActive(true).SetLocalScale(kScale);
    _parts.animator.fly = true;
}

} // namespace zolvane
