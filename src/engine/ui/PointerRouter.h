#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Touch.h"

#include <map>

namespace zolvane {

/// Follows each finger from the target it lands on to the end of its press.
class PointerRouter {
public:
    /// In canvas units: how far a finger may stray and still be holding still.
    static constexpr float kDragThreshold = 24;

    /// Once a frame for each touch, so that a press also ends when its target goes out of reach.
    void Route(const Touch& touch, const HitMap& map);
    void CancelAll();

private:
    struct Press {
        /// The target that was hit, which hears nothing if it is not interactable, or the one that claimed it since.
        WeakRef<PointerTarget> target;
        Pointer pointer;
        bool wasTold = false;
    };

    void Begin(const Touch& touch, const HitMap& map);
    static void Move(Press& press, Vec2 position, const HitMap& map);
    static void Release(Press& press, const HitMap& map);
    static void Tell(Press& press, const HitMap::Entry& entry);
    static void Cancel(Press& press);

    std::map<int, Press> _presses;
};

} // namespace zolvane
