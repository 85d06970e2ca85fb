#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"
#include "engine/skeleton/SkeletonData.h"

#include <deque>
#include <functional>

namespace zolvane {

/// Shows a `SkeletonData` at its node, in the node's units, and plays its animations one at a time. With none playing
/// it stands in its rest pose.
class Skeleton final : public Graphic {
public:
    enum class Repeat { Once, Loop };
    using SpriteLookup = std::function<Sprite(std::string_view name)>;

    Skeleton(Node& node, std::shared_ptr<const SkeletonData> data);

    /// Gives each attachment its picture. Until then it draws nothing.
    void SetSprites(const SpriteLookup& lookUp);

    /// From its start, in place of whatever is playing and queued. Played once, it stays on its last pose.
    /// An unknown name is logged and changes nothing.
    void Play(std::string_view animation, Repeat repeat);
    /// After those before it; a looping one gives way at the end of its round.
    void Queue(std::string_view animation, Repeat repeat);
    void Clear();
    /// Empty when there is none.
    std::string_view CurrentAnimation() const;

    /// Of the pictures in the rest pose, in the node's space. It does not change as they move.
    const Rect& Bounds() const { return _bounds; }

    void Draw(DrawQueue& queue, const Inherited& inherited) override;

    /// 0 freezes it and it goes on being drawn; a disabled skeleton is neither moved nor drawn.
    float timeScale = 1;
    /// How much of its bounds has risen out of the ground, see `Effect::Erosion`.
    float revealed = 1;

private:
    struct Entry {
        std::string_view name;
        const SkeletonData::Animation* animation;
        Repeat repeat;
    };

    /// A bone in the node's space.
    struct Placed {
        glm::mat3 transform{1};
        float alpha = 1;
    };

    void Update(Seconds deltaTime) override;

    void Pose(const SkeletonData::Animation* animation);
    Quad AttachmentQuad(std::size_t index) const;
    void MeasureBounds();

    std::shared_ptr<const SkeletonData> _data;
    /// One for each attachment.
    std::vector<Sprite> _sprites;
    Rect _bounds;

    /// The one that is playing comes first.
    std::deque<Entry> _queue;
    float _time = 0;

    // One for each bone, worked out only when it is drawn.
    std::vector<BonePose> _poses;
    std::vector<Placed> _placed;
};

} // namespace zolvane
