#pragma once

#include "framework/ui/UIBehaviour_Component.h"

#include <functional>

namespace zolvane {

class AdventuresSystem;
class LocalizationSystem;
class Wording;

/// Keeps a few widgets in step with the adventure: runs `reload` as their screen opens, and with each change while it
/// is.
class UIView_AdventureStatus final : public UIBehaviour_Component {
public:
    UIView_AdventureStatus(Node& node, AdventuresSystem& system, std::function<void()> reload);

    void Activated() override;

private:
    std::function<void()> _reload;
};

/// "4d 11h"
Wording AdventureTimeLeft(const AdventuresSystem& system, LocalizationSystem& localization);
/// The event's own name.
Wording AdventureName(std::string_view eventId);

} // namespace zolvane
