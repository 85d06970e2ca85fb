#pragma once

#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class HarmonyGroveHandler;
class Label;
class UIView_HarmonyGroveExpansion;

/// The percentage that floats over the expansion being built.
class UIVIew_HarmonyGroveCompletion final : public UIBehaviour_Component {
public:
    /// `sign` is a child that holds the text, and is lifted clear of each building's roof.
    UIVIew_HarmonyGroveCompletion(Node& node, Node& sign, Label& completionView,
                                  HarmonyGroveHandler& harmonyGroveHandler);

    void Activated() override;
    void Deactivated() override;

    /// It stays hidden while there is nothing to build.
    void SetVisible(bool visible);
    void SetTargetExpansionView(const UIView_HarmonyGroveExpansion& view);

private:
    void ReloadView();
    void OnExpansionCompleted();
    void ShowPercent(int percent);

    Node& _sign;
    Label& _completionView;
    HarmonyGroveHandler& _harmonyGroveHandler;
};

} // namespace zolvane
