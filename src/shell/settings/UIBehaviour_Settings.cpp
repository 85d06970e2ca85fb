/*
 * Fits the settings popup to the player each time it opens. The auto-complete and support rows are
 * shown or hidden, and the container gives up their height. The sum starts from the height taken
 * at construction, so reopening does not shrink the popup again.
 */
#include "shell/settings/UIBehaviour_Settings.h"

#include "engine/scene/Node.h"
#include "engine/ui/StackLayout.h"
#include "framework/support/SupportForm.h"

#include <cstdint>

namespace zolvane {

UIBehaviour_Settings::UIBehaviour_Settings(Node& node, ScreenSetup setup, Views views, const References& references)
    : UIBehaviour(node, std::move(setup)), _views(std::move(views)), _references(references),
      _cachedHeight(_views.container.Size().y) {}

void UIBehaviour_Settings::OnOpened() {
    UIBehaviour::OnOpened();
    Reload();
}

void UIBehaviour_Settings::Reload() {
    const AutoCompleteData& autoComplete = _references.autoCompleteConfig.Value();
    // The stored level is one below the level compared, so 9 meets a minimum of 10. Widening
    // before the addition keeps the largest int from overflowing.
    const bool hasAutoComplete =
        autoComplete.enabled && std::int64_t{_references.playerLevelVariable.Value()} + 1 >= autoComplete.min_level;
    float height = _cachedHeight;
    height -= SetRowsShown(_views.autocompleteViews, hasAutoComplete);
    height -= SetRowsShown(_views.supportViews, _references.supportForm.IsActive());
    _views.container.SetHeight(height);
}

float UIBehaviour_Settings::SetRowsShown(const std::vector<Node*>& rows, bool shown) const {
    float freed = 0;
    for (Node* row : rows) {
        row->SetActive(shown);
        if (!shown)
            freed += row->Size().y + _views.verticalLayoutGroup.options.spacing;
    }
    return freed;
}

} // namespace zolvane
