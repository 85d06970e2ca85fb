#pragma once

#include "framework/config/AutoCompleteData.h"
#include "framework/ui/UIBehaviour.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class SettingsHandler;
class StackLayout;
class SupportForm;
class UIStatePopup;

/// The settings popup. It leaves out the rows of what the player does not have, and shrinks to match.
class UIBehaviour_Settings final : public UIBehaviour {
public:
    struct Views {
        /// As high as it is with every row.
        Node& container;
        std::vector<Node*> autocompleteViews;
        std::vector<Node*> supportViews;
        const StackLayout& verticalLayoutGroup;
    };

    struct References {
        const SettingsHandler& settingsHandler;
        const AutoCompleteDataVariable_Configurable& autoCompleteConfig;
        const SupportForm& supportForm;
        const IntVariable& playerLevelVariable;
        UIStateBase& languagesState;
        UIStateBase& supportState;
    };

    UIBehaviour_Settings(Node& node, ScreenSetup setup, Views views, const References& references);

protected:
    void OnOpened() override;

private:
    void Reload();
    /// Returns the height that they give up.
    float SetRowsShown(const std::vector<Node*>& rows, bool shown) const;

    Views _views;
    References _references;
    float _cachedHeight;
};

/// Its version text opens the debug screen on a tester's device.
void BuildSettingsScreen(Node& canvas, UIStatePopup& state, const UIBehaviour_Settings::References& references,
                         UIStateBase& debugState);

} // namespace zolvane
