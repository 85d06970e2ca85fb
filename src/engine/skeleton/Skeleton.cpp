/*
 * Plays queued animations on a set of bones and draws a sprite for each attachment that has one.
 * `Update` only moves `_time` and the queue; `Draw` turns them into bone transforms with `Pose`
 * and then places the pictures with `AttachmentQuad`. `MeasureBounds` takes the same path in the
 * rest pose, which is why it runs once the sprites are set.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonLog.h"

#include <cmath>
#include <optional>

namespace zolvane {

namespace {

// The columns are the bone's x axis, y axis and position. With rotation 90, scale (2, 1) and
// position (10, 0), the point (1, 0) lands on (10, 2).
glm::mat3 ToMatrix(const BonePose& pose) {
    const float angle = glm::radians(pose.rotation);
    const Vec3 right(std::cos(angle), std::sin(angle), 0);
    const Vec3 up(-right.y, right.x, 0);
    return {right * pose.scale.x, up * pose.scale.y, Vec3(pose.position, 1)};
}

} // namespace

Skeleton::Skeleton(Node& node, std::shared_ptr<const SkeletonData> data)
    : Graphic(node), _data(std::move(data)), _sprites(_data->attachments.size()), _poses(_data->bones.size()),
      _placed(_data->bones.size()) {}

void Skeleton::SetSprites(const SpriteLookup& lookUp) {
    std::ranges::transform(_data->attachments, _sprites.begin(), lookUp, &SkeletonData::Attachment::sprite);
    MeasureBounds();
}

void Skeleton::Play(std::string_view animation, Repeat repeat) {
    // Tested before clearing, so an unknown name leaves playback alone and `Queue` logs it.
    if (_data->animations.contains(animation))
        Clear();
    Queue(animation, repeat);
}

void Skeleton::Queue(std::string_view animation, Repeat repeat) {
    // The entry refers to the map's own key and value, which `_data` keeps alive, and not to the
    // caller's text.
    if (const auto found = _data->animations.find(animation); found != _data->animations.end())
        _queue.push_back({found->first, &found->second, repeat});
    else
        kSkeletonLog.Error("{} has no animation \"{}\"", GetNode().Path(), animation);
}

void Skeleton::Clear() {
    _queue.clear();
    _time = 0;
}

std::string_view Skeleton::CurrentAnimation() const {
    return _queue.empty() ? std::string_view() : _queue.front().name;
}

void Skeleton::Update(Seconds deltaTime) {
    if (_queue.empty() || timeScale <= 0)
        return;
    _time += deltaTime.count() * timeScale;
    // The last entry is never popped, so `front` stays valid below. Time left over carries on: 2.5
    // seconds into an animation of 2, the next one starts at 0.5.
    while (_queue.size() > 1 && _time >= _queue.front().animation->duration) {
        _time -= _queue.front().animation->duration;
        _queue.pop_front();
    }
    const Entry& current = _queue.front();
    const float duration = current.animation->duration;
    // With a duration of 6, a time of 6.5 becomes 0.5 in a loop and 6 otherwise.
    _time = current.repeat == Repeat::Loop ? std::fmod(_time, duration) : std::min(_time, duration);
}

void Skeleton::Draw(DrawQueue& queue, const Inherited& inherited) {
    Pose(_queue.empty() ? nullptr : _queue.front().animation);
    Material material{.effect = Effect::Erosion(_bounds, revealed)};
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        if (!_sprites[i])
            continue;
        material.texture = _sprites[i].texture.get();
        const Quad quad = AttachmentQuad(i);
        queue.AddQuads(inherited, GetNode().WorldMatrix(), material, {&quad, 1});
    }
}

void Skeleton::Pose(const SkeletonData::Animation* animation) {
    // Starting from rest each time keeps tracks that add or multiply from piling up over the
    // frames.
    std::ranges::transform(_data->bones, _poses.begin(), &SkeletonData::Bone::rest);
    if (animation)
        for (const SkeletonData::Track& track : animation->tracks)
            track.apply(_poses[track.boneIndex], track.ValueAt(_time));

    // Parents come before their children, so a parent's entry in `_placed` already belongs to this
    // pose. Alphas multiply: 0.5 under 0.5 gives 0.25.
    for (std::size_t i = 0; i < _poses.size(); ++i) {
        const int parentIndex = _data->bones[i].parentIndex;
        const Placed parent = parentIndex < 0 ? Placed() : _placed[parentIndex];
        _placed[i] = {parent.transform * ToMatrix(_poses[i]), parent.alpha * _poses[i].alpha};
    }
}

Quad Skeleton::AttachmentQuad(std::size_t index) const {
    const SkeletonData::Attachment& attachment = _data->attachments[index];
    const Sprite& sprite = _sprites[index];
    const Placed& bone = _placed[attachment.boneIndex];
    const Color tint = color.WithAlpha(color.a * bone.alpha);

    Quad quad = MakeQuad(sprite.Bounds(), sprite.uvBottomLeft, sprite.uvTopRight, tint);
    for (Vertex& corner : quad)
        corner.position = bone.transform * Vec3(corner.position + attachment.offset, 1);
    return quad;
}

void Skeleton::MeasureBounds() {
    Pose(nullptr);
    std::optional<Rect> bounds;
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        if (!_sprites[i])
            continue;
        for (const Vertex& corner : AttachmentQuad(i)) {
            // The first corner seeds the bounds, so the default `Rect` never counts as a point.
            const Rect soFar = bounds.value_or(Rect{corner.position, corner.position});
            bounds = Rect{glm::min(soFar.min, corner.position), glm::max(soFar.max, corner.position)};
        }
    }
    _bounds = bounds.value_or(Rect());
}

} // namespace zolvane
