#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

class Archive;

/// A bone's place in its parent. Angles are degrees, anticlockwise.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1};
    float alpha = 1;
};

/// A jointed picture and its animations, shared by all the `Skeleton`s that show it:
///
///     {"bones": [{"name": "mill"},
///                {"name": "sails", "parent": "mill", "position": {"x": 0, "y": 180}}],
///      "attachments": [{"bone": "mill", "sprite": "mill_tower"}, {"bone": "sails", "sprite": "mill_sails"}],
///      "animations": {"Idle": {"duration": 6, "tracks": [
///          {"bone": "sails", "property": "rotation",
///           "keys": [{"time": 0, "value": 0}, {"time": 6, "value": 360, "ease": "Linear"}]}]}}}
struct SkeletonData {
    struct Bone {
        std::string name;
        /// Listed before it; empty for a root.
        std::string parent;
        /// The keys "position", "rotation", "scale" and "alpha".
        BonePose rest;
        int parentIndex = -1;

        void Fields(Archive& archive);
    };

    /// A sprite with its pivot at `offset` from a bone.
    struct Attachment {
        std::string bone;
        std::string sprite;
        Vec2 offset;
        int boneIndex = 0;

        void Fields(Archive& archive);
    };

    struct Key {
        float time = 0;
        float value = 0;
        /// Of the way from the key before to this one.
        Ease ease = Ease::InOutSine;

        void Fields(Archive& archive);
    };

    /// Moves one property of one bone. "x", "y" and "rotation" are added to the rest pose, "scale", "scaleX" and
    /// "scaleY" multiply it, and "alpha" replaces it.
    struct Track {
        std::string bone;
        std::string property;
        std::vector<Key> keys;
        int boneIndex = 0;
        void (*apply)(BonePose&, float value) = nullptr;

        float ValueAt(float time) const;

        void Fields(Archive& archive);
    };

    struct Animation {
        /// In seconds.
        float duration = 0;
        std::vector<Track> tracks;

        void Fields(Archive& archive);
    };

    /// Bad data is logged under the source's name and gives a skeleton with nothing in it. Never null.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string_view source);

    void Fields(Archive& archive);
    /// Also turns the names of bones and properties into indices and functions.
    void Validate();

    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Attachment> attachments;
    std::map<std::string, Animation, std::less<>> animations;
};

} // namespace zolvane
