#pragma once

#include "engine/scene/Component.h"

namespace zolvane {

class ProcessesVariable;

/// Swallows every touch, and with them the back key, while its set holds any process.
class InputsBlocker final : public Component {
public:
    InputsBlocker(Node& node, Node& blockerView, ProcessesVariable& inputBlockerProcessesVariable);

private:
    void ReloadView();

    Node& _blockerView;
    const ProcessesVariable& _inputBlockerProcessesVariable;
};

/// Over all screens and popups of that canvas.
InputsBlocker& BuildInputsBlocker(Node& canvas, ProcessesVariable& processes);

} // namespace zolvane
