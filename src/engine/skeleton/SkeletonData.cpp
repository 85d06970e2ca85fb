/*
 * Reads a skeleton from JSON and prepares it so that posing needs no lookup by name. The `Fields`
 * methods fill the records, then `Validate` checks them as a whole and replaces names with indices
 * and function pointers. Whatever is wrong is thrown as a `RecordError`, which `Parse` catches, so
 * its callers get an empty skeleton instead of an exception.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/skeleton/SkeletonLog.h"
#include "engine/storage/Record.h"

#include <algorithm>
#include <array>

namespace zolvane {

namespace {

struct Property {
    std::string_view name;
    void (*apply)(BonePose&, float value);
};

// Tracks on one bone combine in the order they are listed: "scale" at 2 and "scaleX" at 3 give 6
// across and 2 up, while of two "alpha" tracks the later one wins.
constexpr std::array kProperties{
    Property{"x", [](BonePose& pose, float value) { pose.position.x += value; }},
    Property{"y", [](BonePose& pose, float value) { pose.position.y += value; }},
    Property{"rotation", [](BonePose& pose, float value) { pose.rotation += value; }},
    Property{"scale", [](BonePose& pose, float value) { pose.scale *= value; }},
    Property{"scaleX", [](BonePose& pose, float value) { pose.scale.x *= value; }},
    Property{"scaleY", [](BonePose& pose, float value) { pose.scale.y *= value; }},
    Property{"alpha", [](BonePose& pose, float value) { pose.alpha = Clamp01(value); }},
};

using BoneIndices = std::map<std::string, int>;

// While the bones are being read, `indices` holds just those above the current one; for
// attachments and tracks it holds them all.
int IndexOf(const BoneIndices& indices, const std::string& bone) {
    const auto found = indices.find(bone);
    if (found == indices.end())
        throw RecordError(fmt::format("no bone \"{}\" is listed before its use", bone));
    return found->second;
}

void Resolve(SkeletonData::Track& track, const BoneIndices& indices) {
    track.boneIndex = IndexOf(indices, track.bone);
    const auto found = std::ranges::find(kProperties, track.property, &Property::name);
    if (found == kProperties.end())
        throw RecordError(fmt::format("a bone has no property \"{}\"", track.property));
    track.apply = found->apply;
    // `ValueAt` relies on both: it takes the first and last key unchecked, and searches by halves.
    // Two keys may share a time, which makes the value jump there.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &SkeletonData::Key::time))
        throw RecordError(fmt::format("a track of \"{}\" needs keys, in order of time", track.bone));
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::string_view source) {
    try {
        return std::make_shared<SkeletonData>(FromJson<SkeletonData>(json));
    } catch (const RecordError& error) {
        kSkeletonLog.Error("{} is not a skeleton: {}", source, error.what());
        return std::make_shared<SkeletonData>();
    }
}

void SkeletonData::Fields(Archive& archive) {
    archive.Field("bones", bones);
    archive.Field("attachments", attachments);
    archive.Field("animations", animations);
}

void SkeletonData::Validate() {
    if (bones.empty())
        throw RecordError("it has no bones");

    // Knowing only the bones above each one rules out cycles, and lets a pose be worked out in one pass.
    BoneIndices indices;
    for (Bone& bone : bones) {
        // Looked up before the bone's own name is added, so a bone cannot be its own parent.
        if (!bone.parent.empty())
            bone.parentIndex = IndexOf(indices, bone.parent);
        // The size before insertion is the bone's position in `bones`: 0 for the first, 1 for the
        // second. A repeated name would break this count, and is refused.
        if (!indices.emplace(bone.name, static_cast<int>(indices.size())).second)
            throw RecordError(fmt::format("two bones are named \"{}\"", bone.name));
    }
    for (Attachment& attachment : attachments)
        attachment.boneIndex = IndexOf(indices, attachment.bone);
    for (auto& [name, animation] : animations) {
        // Written as a negation so that NaN is refused too. Playback divides by the duration when
        // it loops.
        if (!(animation.duration > 0))
            throw RecordError(fmt::format("the animation \"{}\" needs a duration", name));
        for (Track& track : animation.tracks)
            Resolve(track, indices);
    }
}

void SkeletonData::Bone::Fields(Archive& archive) {
    archive.Field("name", name);
    archive.Field("parent", parent);
    archive.Field("position", rest.position);
    archive.Field("rotation", rest.rotation);
    archive.Field("scale", rest.scale);
    archive.Field("alpha", rest.alpha);
}

void SkeletonData::Attachment::Fields(Archive& archive) {
    archive.Field("bone", bone);
    archive.Field("sprite", sprite);
    archive.Field("offset", offset);
}

void SkeletonData::Key::Fields(Archive& archive) {
    archive.Field("time", time);
    archive.Field("value", value);

    // Skeletons are only ever read.
    std::string easeName;
    // Without this key the text stays empty, which is no error and leaves the default ease.
    archive.Field("ease", easeName);
    if (const auto named = ParseEase(easeName))
        ease = *named;
    else if (!easeName.empty())
        throw RecordError(fmt::format("there is no ease \"{}\"", easeName));
}

float SkeletonData::Track::ValueAt(float time) const {
    // Finds the first key later than `time`, so the key before it is at or before `time` and the
    // two never share a time. With linear keys of 0 at 0 and 360 at 6, a time of 1.5 is a quarter
    // of the way and gives 90. Outside the keys, the nearest one's value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    const Key& from = *(next - 1);
    return Lerp(from.value, next->value, Evaluate(next->ease, InverseLerp(from.time, next->time, time)));
}

void SkeletonData::Track::Fields(Archive& archive) {
    archive.Field("bone", bone);
    archive.Field("property", property);
    archive.Field("keys", keys);
}

void SkeletonData::Animation::Fields(Archive& archive) {
    archive.Field("duration", duration);
    archive.Field("tracks", tracks);
}

} // namespace zolvane
