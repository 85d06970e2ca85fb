#pragma once

#include "framework/attribution/AttributionData.h"
#include "framework/config/DebugMenuDataConfig.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class Dropdown;
class PlayerDataHandler;

/// Lets a tester pretend to come from another network or campaign. Each list starts with the real value, so its first
/// entry gives the real one back.
class UIView_DebugPlayerAttribution final : public UIBehaviour_Component {
public:
    UIView_DebugPlayerAttribution(Node& node, Dropdown& attributionNetworkDropdown,
                                  Dropdown& attributionCampaignDropdown,
                                  const AttributionDataVariable& attributionDataVariable,
                                  const DebugMenuDataVariable_Configurable& debugMenuDataConfig,
                                  PlayerDataHandler& playerDataHandler);

    void Activated() override;
    void Deactivated() override;

    std::string Network() const;
    std::string Campaign() const;

    void InitializeView();
    void OnNetworkChanged(int index);
    void OnCampaignChanged(int index);
    void OnDeleteProgressAndRestartClicked();

private:
    void FillList(Dropdown& list, void (UIView_DebugPlayerAttribution::*listener)(int), const std::string& real,
                  const std::vector<std::string>& choices, const std::string& chosen);
    void ApplyChoice();

    Dropdown& _attributionNetworkDropdown;
    Dropdown& _attributionCampaignDropdown;
    const AttributionDataVariable& _attributionDataVariable;
    const DebugMenuDataVariable_Configurable& _debugMenuDataConfig;
    PlayerDataHandler& _playerDataHandler;
};

/// The two lists, and the reset that starts the game again as a new player with the chosen attribution.
UIView_DebugPlayerAttribution& AddDebugPlayerAttribution(Node& parent,
                                                         const AttributionDataVariable& attributionDataVariable,
                                                         const DebugMenuDataVariable_Configurable& debugMenuDataConfig,
                                                         PlayerDataHandler& playerDataHandler);

} // namespace zolvane
