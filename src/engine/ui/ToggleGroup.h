#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Toggle.h"

#include <utility>

namespace zolvane {

/// Keeps at most one of its toggles on. The player cannot switch that one off except by choosing another.
class ToggleGroup : public Component {
public:
    using Component::Component;

    /// Null while all are off.
    Toggle* Selected() const { return _latest && _latest->IsOn() ? _latest.Get() : nullptr; }

private:
    friend class Toggle;

    void Select(Toggle& toggle, Notify notify) {
        const WeakRef<Toggle> previous = std::exchange(_latest, &toggle);
        if (previous && previous.Get() != &toggle)
            previous->SetIsOn(false, notify);
    }

    WeakRef<Toggle> _latest;
};

} // namespace zolvane
