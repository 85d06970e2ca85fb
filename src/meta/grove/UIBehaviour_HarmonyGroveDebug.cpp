/*
 * Builds two rows of debug controls and passes the numbers typed there to the garden's handler. A
 * press on a button reads the text of its field at that moment, parses it and, if that gives a
 * number, changes the saved garden through HarmonyGroveHandler. Nothing is kept here between
 * presses.
 */
#include "meta/grove/UIBehaviour_HarmonyGroveDebug.h"

#include "board/levels/LevelLine.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextInput.h"
#include "framework/look/Buttons.h"
#include "framework/look/Fields.h"
#include "meta/grove/HarmonyGroveHandler.h"

namespace zolvane {

namespace {

struct GroveDebugRow {
    TextInput& field;
    PillButton& button;
};

// The button takes the name `control` and the field adds a suffix, so "grove_tiles" comes with
// "grove_tiles_field".
GroveDebugRow AddGroveDebugRow(Node& parent, float y, const std::string& control, const char* caption,
                               const char* hint) {
    return {AddTextField(parent, control + "_field", {-260, y}, 380, Wording::Verbatim(hint)),
            AddPillButton(parent, control, {210, y}, {.text = Wording::Verbatim(caption), .size = {480, 88}})};
}

} // namespace

UIBehaviour_HarmonyGroveDebug::UIBehaviour_HarmonyGroveDebug(Node& node, const TextInput& unlockExpansionsInputField,
                                                             const TextInput& tilesCountInputField,
                                                             HarmonyGroveHandler& harmonyGroveHandler)
    : Component(node), _unlockExpansionsInputField(unlockExpansionsInputField),
      _tilesCountInputField(tilesCountInputField), _harmonyGroveHandler(harmonyGroveHandler) {}

// Entering 3 marks the first two expansions as completed and drops what was spent on the current
// one.
void UIBehaviour_HarmonyGroveDebug::UnlockExpansions() {
    if (const std::optional<int> count = LevelLine::ParseInt(_unlockExpansionsInputField.GetText()))
        _harmonyGroveHandler.Debug_SetCompletedExpansionsCount(*count);
}

// The number replaces the stock and is not added to it; one below 0 leaves it empty.
void UIBehaviour_HarmonyGroveDebug::SetTiles() {
    if (const std::optional<int> count = LevelLine::ParseInt(_tilesCountInputField.GetText()))
        _harmonyGroveHandler.SetPlayerTiles(*count);
}

UIBehaviour_HarmonyGroveDebug& AddHarmonyGroveDebug(Node& parent, Vec2 position, HarmonyGroveHandler& handler) {
    Node& node = parent.AddChild("HarmonyGroveDebug", position, UIBehaviour_HarmonyGroveDebug::kSize);
    const GroveDebugRow unlock = AddGroveDebugRow(node, 60, "grove_unlock", "Unlock expansions", "Expansions");
    const GroveDebugRow tiles = AddGroveDebugRow(node, -60, "grove_tiles", "Set tiles", "Tiles");
    // The rows are built first, because the component holds references to their fields, and the
    // buttons are connected last, because they call the component.
    auto& view = node.Add<UIBehaviour_HarmonyGroveDebug>(unlock.field, tiles.field, handler);
    unlock.button.OnClick.Subscribe(&view, &UIBehaviour_HarmonyGroveDebug::UnlockExpansions);
    tiles.button.OnClick.Subscribe(&view, &UIBehaviour_HarmonyGroveDebug::SetTiles);
    return view;
}

} // namespace zolvane
