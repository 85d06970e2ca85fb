/*
 * Shows one racer as a boat: Place sets it down without motion, Follow sails the carrier to a new
 * level, and Arrive ends the voyage by keeling the boat over or, at the finish, with sparkles. The
 * voyage moves the carrier while Update rocks the hull inside it, so neither motion overwrites the
 * other. Place has to come first, because Follow divides by the level count that Place stores.
 */
#include "meta/race/UIView_RiverRaceLane.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "framework/look/Label.h"
#include "framework/look/Particles.h"
#include "framework/look/Sounds.h"
#include "meta/race/RaceArt.h"

#include <cmath>

namespace zolvane {

namespace {

constexpr Seconds kCastOffTime = 700ms;
constexpr Seconds kLongestVoyageExtra = 1500ms;
constexpr Seconds kKeelOverTime = 600ms;

/// In radians a second, and degrees.
constexpr float kSwellSpeed = 1.7f;
constexpr float kSwellRoll = 2.5f;
constexpr float kSwellHeave = 4;
constexpr float kKeeledRoll = 24;
constexpr float kKeeledDepth = 16;

constexpr int kMedalCount = 3;

} // namespace

void UIView_RiverRaceLane::Place(int level, int levels, bool hasFailed) {
    // The keel-over tween is made on this view and the voyage on the carrier, hence two kills. One
    // left running would go on changing the values set below.
    Tween::KillAll(*this);
    _voyage.Kill();
    // The new count is stored before LayMarkers runs, since XOf divides by it.
    if (std::exchange(_levels, levels) != levels)
        LayMarkers();
    _level = std::clamp(level, 0, levels);
    _hasFailed = hasFailed;
    _list = hasFailed ? 1 : 0;
    // A random phase keeps the boats from rocking in step.
    _swell = RandomRange(0.0f, 6.0f);
    SetFaded(_parts.boat, hasFailed);
    _parts.carrier.SetAnchoredPosition({XOf(_level), 0});
}

void UIView_RiverRaceLane::Follow(const RiverRaceData::PlayerInfo& racer, Seconds delay) {
    // An unchanged racer leaves a running voyage alone, so repeated refreshes do not restart it.
    if (racer.CompletedLevels == _level && racer.Failed == _hasFailed)
        return;
    // Going from level 2 to 5 of 10 gives 0.3, so the trip takes 700 + 1500 × 0.3 = 1150 ms. A
    // racer who fails without gaining a level has a share of 0 and still gets 700 ms before
    // Arrive.
    const float share = static_cast<float>(racer.CompletedLevels - _level) / static_cast<float>(_levels);
    _level = racer.CompletedLevels;
    _hasFailed = racer.Failed;
    _voyage.Kill();
    _voyage = Tween::AnchoredMoveX(_parts.carrier, XOf(_level), kCastOffTime + kLongestVoyageExtra * share)
                  .SetDelay(delay)
                  .SetEase(Ease::InOutSine)
                  .OnStart([] { PlaySound("water_splash"); })
                  .OnComplete([this] { Arrive(); });
}

void UIView_RiverRaceLane::Arrive() {
    if (_hasFailed) {
        SetFaded(_parts.boat, true);
        Tween::Field(*this, _list, 1, kKeelOverTime).SetEase(Ease::OutBack);
    } else if (_level == _levels) {
        _parts.sparkles.Play();
    }
}

void UIView_RiverRaceLane::ShowPosition(const RiverRaceData::PlayerInfo& racer) {
    _parts.medal.GetNode().SetActive(racer.CompletedLevels > 0 && !racer.Failed);
    // Places below third share one picture: position 5 is clamped to 4 and shows medal_4.
    _parts.medal.sprite = RaceSprite("medal_" + std::to_string(std::clamp(racer.Position, 1, kMedalCount + 1)));
    _parts.position.Say(Wording::Number(racer.Position));
}

void UIView_RiverRaceLane::Update(Seconds deltaTime) {
    _swell += kSwellSpeed * static_cast<float>(deltaTime.count());
    _parts.boat.GetNode()
        .SetLocalEuler({0, 0, kSwellRoll * std::sin(_swell) + kKeeledRoll * _list})
        .SetAnchoredPosition({0, kSwellHeave * std::cos(_swell) - kKeeledDepth * _list});
}

float UIView_RiverRaceLane::XOf(int level) const {
    // The lane's middle is 0. In a lane 330 wide with 10 levels, level 0 lies at -165, level 5 at
    // 0 and level 10 at 165.
    return GetNode().Size().x * (static_cast<float>(level) / static_cast<float>(_levels) - 0.5f);
}

void UIView_RiverRaceLane::LayMarkers() {
    _parts.markers.DestroyChildren();
    for (int level = 0; level < _levels; ++level)
        AddPicture(_parts.markers, RaceSprite("marker"), {XOf(level), 0});
}

UIView_RiverRaceLane& AddRiverRaceLane(Node& parent, Vec2 position, float length, int boat) {
    Node& lane = parent.AddChild("Lane", position, {length, 0});
    Node& markers = lane.AddChild("Markers");
    Node& carrier = lane.AddChild("Carrier");
    AddPicture(carrier, RaceSprite("wake"), {-14, -8});
    Image& hull = AddPicture(carrier, RaceSprite("boat_" + std::to_string(boat)));
    Image& medal = AddPicture(carrier, RaceSprite("medal_1"), {-84, 104});
    Label& place = AddLabel(medal.GetNode(), {}, {0, 1}, {50, 50}, styles::Title(40));
    return lane.Add<UIView_RiverRaceLane>(UIView_RiverRaceLane::Parts{
        markers, carrier, hull, medal, place, AddParticles(carrier, {0, 70}, SparkleBurst(170))});
}

} // namespace zolvane
