#pragma once

#include "framework/device/HapticSystem.h"

namespace zolvane {

/// A desktop has nothing that vibrates.
class DesktopHaptics : public HapticDevice {
public:
    bool IsSupported() const override { return false; }
    void Play(HapticPreset) override {}
};

} // namespace zolvane
