#pragma once

#include "engine/scene/Component.h"

namespace zolvane {

/// The light that opens behind a power-up button.
class PowerUpShine final : public Component {
public:
    explicit PowerUpShine(Node& node);

    /// Opens, stays for that long, and closes.
    void Flash(Seconds hold);
};

/// Behind everything else on that button, and shaped to suit it.
PowerUpShine& AddPowerUpShine(Node& button);

} // namespace zolvane
