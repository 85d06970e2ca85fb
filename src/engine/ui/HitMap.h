#pragma once

#include "engine/scene/Inherited.h"
#include "engine/ui/PointerTarget.h"

#include <vector>

namespace zolvane {

class Scene;

/// Everything that pointers can hit at one moment, in the order it is drawn. Good until the end of the frame.
class HitMap {
public:
    struct Entry {
        PointerTarget* target;
        Inherited inherited;
        int sceneIndex;
        /// Rises through the tree, but is shared by colliders that follow each other: depth decides among those.
        int rank;

        bool TakesPresses() const { return inherited.interactable && target->IsInteractable(); }
        Vec2 ToWorld(Vec2 pixel) const;
    };

    /// Back to front. Scenes whose timeline is held are left out.
    explicit HitMap(const std::vector<Scene*>& scenes);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// Null if pointers cannot hit it.
    const Entry* Find(const PointerTarget* target) const;
    /// Front to back.
    std::vector<const Entry*> AllAt(Vec2 pixel) const;
    const Entry* FrontAt(Vec2 pixel) const;
    /// Those on the nodes above it that take presses, nearest first.
    std::vector<const Entry*> Above(const Entry& entry) const;

    /// The nearest one above it that claims the pointer, or else the entry itself.
    const Entry& HolderOf(const Entry& entry, const Pointer& pointer) const;
    /// What a finger landing there would press, if anything.
    const Entry* PressedAt(Vec2 pixel) const;
    /// A whole pixel at which a finger would press it, as near its middle as can be found.
    std::optional<Vec2> FindTapPoint(const PointerTarget& target) const;

private:
    std::vector<Entry> _entries;
};

} // namespace zolvane
