#pragma once

#include "engine/scene/Component.h"

namespace zolvane {

/// Keeps its node hidden, and so out of reach, unless the QA list names this device.
class QADeviceOnly final : public Component {
public:
    explicit QADeviceOnly(Node& node);
};

} // namespace zolvane
