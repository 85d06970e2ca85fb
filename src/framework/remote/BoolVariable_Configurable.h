#pragma once

#include "framework/remote/Configurable.h"

namespace zolvane {

/// A remotely tuned switch. Services spell "on" in several ways; anything else is off.
class BoolVariable_Configurable : public Configurable<bool> {
public:
    BoolVariable_Configurable(const Assets& assets, std::string_view remoteKey) : Configurable(assets, remoteKey) {}

protected:
    void Deserialize(const std::string& text) override;
};

} // namespace zolvane
