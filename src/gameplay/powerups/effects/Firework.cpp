/*
 * Builds a rocket out of pictures and particle emitters and flies it along a spline. FlightPath
 * picks four points, and a tween then moves the node along them, setting its size from its depth
 * and its angle from its direction at each step. The body is hidden on arrival, while the root
 * stays for the trail to fade, so whoever awaits Fly must remove the node later.
 */
#include "gameplay/powerups/effects/Firework.h"

#include "engine/tween/Spline.h"
#include "engine/tween/Tween.h"
#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "gameplay/powerups/effects/PowerUpParticles.h"

#include <algorithm>
#include <cmath>

namespace zolvane {

namespace {

constexpr Vec3 kSkyward{0, 1, 0};
constexpr float kLiftOffDepth = -10;
constexpr float kSwerve = 2;
constexpr float kArcShare = 0.7f;
constexpr float kArcSide = 3;
constexpr float kArcRise = 5;
constexpr float kArcSetBack = 14;
/// How far from the middle of the screen a rocket may turn and still be seen whole.
constexpr float kTurningRoom = 3.5f;
constexpr float kLookAhead = 0.02f;
/// Flight towards the viewer has no direction on screen, so that much of it counts as climbing.
constexpr float kClimbPerDepth = 0.6f;

constexpr Seconds kGrowTime = 500ms;
constexpr float kRollDegrees = 1080;
/// The camera has no perspective, so nearness is shown by size.
constexpr float kNearScale = 1.4f;
constexpr float kFarScale = 0.6f;

constexpr Vec2 kFinsPosition{0, -38};
constexpr Vec2 kNozzlePosition{0, -62};

// Normalizing a vector of no length would divide by zero. That happens when start and end
// coincide, or when the flight is straight up and its cross product with the sky vanishes; the
// path then simply has no sideways bend.
Vec3 UnitOrZero(Vec3 vector) {
    constexpr float kShortest = 0.00001f;
    return glm::length(vector) < kShortest ? Vec3(0) : glm::normalize(vector);
}

std::vector<Vec3> FlightPath(Vec3 start, Vec3 end, float spread) {
    const Vec3 direction = UnitOrZero(end - start);
    const Vec3 side = UnitOrZero(glm::cross(direction, kSkyward));
    Vec3 early = start + Vec3(kSwerve * spread, 0, kLiftOffDepth);
    // A start at x 3 with a spread of 1 would swerve to 5, and is held at 3.5.
    early.x = std::clamp(early.x, -kTurningRoom, kTurningRoom);
    // A flight straight up from y 0 to y 10 puts this point at 7 + 5 - 14 = -2, so the rocket dips
    // back before it races to the target.
    const Vec3 peak = glm::mix(start, end, kArcShare) + kArcRise * kSkyward - kArcSetBack * direction;
    // Bends to the other side if this one leads out of view: with peak.x 2 and side.x 1 the point
    // would be at 5, so it goes to -1 instead.
    const bool hasRoom = std::abs(peak.x + kArcSide * side.x) <= kTurningRoom;
    return {start, early, peak + (hasRoom ? kArcSide : -kArcSide) * side, end};
}

} // namespace

Task<> Firework::Fly(Vec3 start, Vec3 end, float spread) {
    const std::vector<Vec3> points = FlightPath(start, end, spread);
    const Spline path(points);
    // Smaller z is nearer to the viewer. With depths from -10 to 0, a rocket at -5 is halfway and
    // gets the scale 1.0.
    const float nearest = std::ranges::min(points, {}, [](Vec3 point) { return point.z; }).z;
    const float farthest = std::max(start.z, end.z);
    // Copies the path and the depths, so the tween does not lean on this function's locals.
    const auto place = [=, this](float share) {
        const Vec3 position = path.At(share);
        GetNode().SetWorldPosition(position);
        GetNode().SetLocalScale(Lerp(kNearScale, kFarScale, Clamp01(InverseLerp(nearest, farthest, position.z))));
        FaceAlong(path.At(share + kLookAhead) - path.At(share - kLookAhead));
    };
    // Must come before the trail starts, as the emitters also emit by distance and would draw the
    // jump from the parent to the start.
    place(0);

    _parts.body.SetLocalScale(0);
    Tween::Scale(_parts.body, 1, kGrowTime).SetEase(Ease::Linear);
    Tween::RotateBeyond360(_parts.fins, kRollDegrees * kSkyward, kFlightTime).SetEase(Ease::Linear);
    for (ParticleEmitter* emitter : _parts.trail)
        emitter->Play();
    // It leaps from the tank, hangs for a moment, and then races off.
    const Curve pace{{0, 0, 5}, {0.21f, 0.21f}, {1, 1, 3}};
    const Tween flight = Tween::Value(*this, 0.0f, 1, kFlightTime, place).SetEase(pace);
    co_await flight;

    // The emitters hang from the root and not from the body, so hiding the body leaves their
    // particles visible.
    _parts.body.SetActive(false);
    for (ParticleEmitter* emitter : _parts.trail)
        emitter->Stop();
}

void Firework::FaceAlong(Vec3 way) {
    // Only movement towards the viewer counts as climbing. A way of (0, 0, -1) becomes a heading
    // of (0, 0.6), which points the rocket up.
    const Vec2 heading{way.x, way.y + kClimbPerDepth * std::max(0.0f, -way.z)};
    // The picture points up at angle 0, hence the swapped arguments: a heading of (1, 0) gives -90
    // degrees, a turn to the right.
    GetNode().SetLocalEuler({0, 0, glm::degrees(std::atan2(-heading.x, heading.y))});
}

Firework& BuildFirework(Node& parent) {
    Node& root = parent.AddChild("Firework");
    std::vector<ParticleEmitter*> trail;
    for (ParticleEffect& effect : PowerUpParticles::Trail())
        trail.push_back(&AddParticles(root, kNozzlePosition, std::move(effect)));

    Node& body = root.AddChild("Body");
    Node& flame = AddPicture(body, PowerUpSprite("rocket_flame"), kNozzlePosition).GetNode();
    Tween::Scale(flame, {0.85f, 0.65f, 1}, 70ms).SetLoops(kForever, LoopType::BackAndForth);
    // Two flat pairs at right angles look solid as they turn.
    Node& fins = body.AddChild("Fins", kFinsPosition);
    for (const float angle : {0.0f, 90.0f})
        AddPicture(fins, PowerUpSprite("rocket_fins")).GetNode().SetLocalEuler(angle * kSkyward);
    AddPicture(body, PowerUpSprite("rocket"));
    return root.Add<Firework>(Firework::Parts{body, fins, std::move(trail)});
}

} // namespace zolvane
