/*
 * Lays a touch-catching node over the whole canvas and keeps it active while the set of blocking
 * processes is not empty. BuildInputsBlocker makes the nodes, and the component follows the set
 * through its change event.
 */
#include "gameplay/input/InputsBlocker.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/HitArea.h"
#include "framework/look/Layers.h"
#include "framework/variables/ProcessesVariable.h"

namespace zolvane {

InputsBlocker::InputsBlocker(Node& node, Node& blockerView, ProcessesVariable& inputBlockerProcessesVariable)
    : Component(node), _blockerView(blockerView), _inputBlockerProcessesVariable(inputBlockerProcessesVariable) {
    inputBlockerProcessesVariable.OnProcessesChanged.Subscribe(this, &InputsBlocker::ReloadView);
    // Applies the state that the set already has at construction, before its next change.
    ReloadView();
}

void InputsBlocker::ReloadView() {
    _blockerView.SetActive(!_inputBlockerProcessesVariable.IsEmpty());
}

InputsBlocker& BuildInputsBlocker(Node& canvas, ProcessesVariable& processes) {
    Node& root = canvas.AddChild("InputsBlocker").Stretch();
    root.Add<Canvas>(Sorting{layers::kOverlays});
    Node& shield = root.AddChild("Shield").Stretch();
    shield.Add<HitArea>();
    return root.Add<InputsBlocker>(shield, processes);
}

} // namespace zolvane
