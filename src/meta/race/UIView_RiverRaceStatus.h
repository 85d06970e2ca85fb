#pragma once

#include "framework/ui/UIBehaviour_Component.h"

#include <functional>

namespace zolvane {

class LocalizationSystem;
class RiverRaceSystem;
class Wording;

/// Keeps a few widgets in step with the race: runs `reload` as their screen opens, and with each change while it is.
class UIView_RiverRaceStatus final : public UIBehaviour_Component {
public:
    UIView_RiverRaceStatus(Node& node, RiverRaceSystem& system, std::function<void()> reload);

    void Activated() override;

private:
    std::function<void()> _reload;
};

/// "11h 59m"
Wording RiverRaceTimeLeft(const RiverRaceSystem& system, LocalizationSystem& localization);

} // namespace zolvane
