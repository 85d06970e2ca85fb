#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/race/RiverRaceData.h"

namespace zolvane {

class Image;
class Label;
class ParticleEmitter;

/// One racer's boat, on a stretch of water with a marker for each level. The node's width is the way to the finish.
class UIView_RiverRaceLane final : public Component {
public:
    struct Parts {
        Node& markers;
        /// Moves along the lane, carrying all that follows.
        Node& carrier;
        Image& boat;
        Image& medal;
        Label& position;
        ParticleEmitter& sparkles;
    };

    UIView_RiverRaceLane(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

    /// Puts the boat that many levels along, at once.
    void Place(int level, int levels, bool hasFailed);
    /// Sails on to where the racer is, or drops out, if that is not what the lane shows already.
    void Follow(const RiverRaceData::PlayerInfo& racer, Seconds delay);
    void ShowPosition(const RiverRaceData::PlayerInfo& racer);
    bool IsSailing() const { return _voyage.IsActive(); }

    Node& Carrier() const { return _parts.carrier; }

private:
    void Update(Seconds deltaTime) override;
    float XOf(int level) const;
    void LayMarkers();
    void Arrive();

    Parts _parts;
    Tween _voyage;
    int _level = 0;
    int _levels = 0;
    bool _hasFailed = false;
    /// From 0, upright, to 1, keeled over.
    float _list = 0;
    float _swell = 0;
};

/// `boat` picks the sail: 0 is the player's. `position` is the middle of the way, on the waterline.
UIView_RiverRaceLane& AddRiverRaceLane(Node& parent, Vec2 position, float length, int boat);

} // namespace zolvane
