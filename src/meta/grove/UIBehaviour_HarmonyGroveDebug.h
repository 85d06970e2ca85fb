#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zolvane {

class HarmonyGroveHandler;
class TextInput;

/// Lets a developer jump to an expansion and set the stock. What is no whole number is ignored.
class UIBehaviour_HarmonyGroveDebug final : public Component {
public:
    static constexpr Vec2 kSize{900, 230};

    UIBehaviour_HarmonyGroveDebug(Node& node, const TextInput& unlockExpansionsInputField,
                                  const TextInput& tilesCountInputField, HarmonyGroveHandler& harmonyGroveHandler);

    void UnlockExpansions();
    void SetTiles();

private:
    const TextInput& _unlockExpansionsInputField;
    const TextInput& _tilesCountInputField;
    HarmonyGroveHandler& _harmonyGroveHandler;
};

/// Two rows, each a field and its button.
UIBehaviour_HarmonyGroveDebug& AddHarmonyGroveDebug(Node& parent, Vec2 position, HarmonyGroveHandler& handler);

} // namespace zolvane
