/*
 * Plays a haptic preset through an abstract device, after checking the player's setting and the
 * device's support.
 */
#pragma once

#include "framework/variables/Variables.h"

namespace zolvane {

// The values are set explicitly, so keep them when adding a preset.
enum class HapticPreset { LightImpact = 4, MediumImpact = 5 };

class HapticDevice {
public:
    virtual ~HapticDevice() = default;

    virtual bool IsSupported() const = 0;
    virtual void Play(HapticPreset preset) = 0;
};

/// Vibrates, where the device can and the player wants it.
class HapticSystem {
public:
    HapticSystem(HapticDevice& device, const BoolVariable& hapticVariable)
        : _device(device), _hapticVariable(hapticVariable) {}

    void Play(HapticPreset preset) const {
        // Read at each call, so a changed setting counts from the next vibration.
        if (_hapticVariable.Value() && _device.IsSupported())
            _device.Play(preset);
    }

private:
    // Both are held by reference and must outlive this object.
    HapticDevice& _device;
    const BoolVariable& _hapticVariable;
};

} // namespace zolvane
