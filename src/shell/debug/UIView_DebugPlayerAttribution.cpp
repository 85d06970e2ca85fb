/*
 * Shows two drop-downs with the player's real and pretended attribution and writes the tester's
 * choice to PlayerDataHandler. While the view is active, a change of the attribution variable or
 * an attribution update on the bus refills both lists from the handler and the debug config. A
 * choice in either list goes the other way: both lists are read and stored as one pair. The reset
 * button then asks the handler to restart with the selection.
 */
#include "shell/debug/UIView_DebugPlayerAttribution.h"

#include "engine/scene/Node.h"
#include "engine/ui/Dropdown.h"
#include "framework/bus/Facade.h"
#include "framework/look/Buttons.h"
#include "framework/look/Fields.h"
#include "framework/look/Label.h"
#include "shell/player/PlayerDataHandler.h"

#include <fmt/format.h>

#include <algorithm>

namespace zolvane {

namespace {

/// The first entry stands for the real value, whatever its text says.
constexpr int kRealEntry = 0;

constexpr float kAttributionListX = 150;
constexpr float kAttributionListWidth = 560;
constexpr float kAttributionCaptionX = -330;
constexpr Vec2 kAttributionCaptionSize{260, 80};

// Decides by position and not by text, because the first entry reads "Real: ..." and is no usable
// value. With no real network the entry says "Real: none", yet the result is the empty string.
std::string ChoiceOf(const Dropdown& list, const std::string& real) {
    return list.Value() == kRealEntry ? real : list.SelectedOption();
}

} // namespace

UIView_DebugPlayerAttribution::UIView_DebugPlayerAttribution(
    Node& node, Dropdown& attributionNetworkDropdown, Dropdown& attributionCampaignDropdown,
    const AttributionDataVariable& attributionDataVariable,
    const DebugMenuDataVariable_Configurable& debugMenuDataConfig, PlayerDataHandler& playerDataHandler)
    : UIBehaviour_Component(node), _attributionNetworkDropdown(attributionNetworkDropdown),
      _attributionCampaignDropdown(attributionCampaignDropdown), _attributionDataVariable(attributionDataVariable),
      _debugMenuDataConfig(debugMenuDataConfig), _playerDataHandler(playerDataHandler) {}

// Subscribes before the first fill, and Deactivated takes both subscriptions back, so a hidden
// view isn't refilled. Updates missed while hidden are made up for by the InitializeView call
// here.
void UIView_DebugPlayerAttribution::Activated() {
    UIBehaviour_Component::Activated();
    _attributionDataVariable.Subscribe(this, &UIView_DebugPlayerAttribution::InitializeView);
    Facade::Instance().AddSubscriber(AttributionEvents::OnAttributionUpdate, *this, [this] { InitializeView(); });
    InitializeView();
}

void UIView_DebugPlayerAttribution::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _attributionDataVariable.Unsubscribe(this, &UIView_DebugPlayerAttribution::InitializeView);
    Facade::Instance().RemoveSubscribers(AttributionEvents::OnAttributionUpdate, *this);
}

std::string UIView_DebugPlayerAttribution::Network() const {
    return ChoiceOf(_attributionNetworkDropdown, _playerDataHandler.CachedAttribution().network);
}

std::string UIView_DebugPlayerAttribution::Campaign() const {
    return ChoiceOf(_attributionCampaignDropdown, _playerDataHandler.CachedAttribution().campaign);
}

// Runs on activation and again on each update, so it must be repeatable: FillList replaces the
// options and detaches its listener before attaching it again, which keeps that listener from
// being subscribed twice.
void UIView_DebugPlayerAttribution::InitializeView() {
    const DebugMenuDataConfig& config = _debugMenuDataConfig.Value();
    const AttributionData& real = _playerDataHandler.CachedAttribution();
    const AttributionData& chosen = _playerDataHandler.DebugAttribution();
    FillList(_attributionNetworkDropdown, &UIView_DebugPlayerAttribution::OnNetworkChanged, real.network,
             config.attribution_networks, chosen.network);
    FillList(_attributionCampaignDropdown, &UIView_DebugPlayerAttribution::OnCampaignChanged, real.campaign,
             config.attribution_campaigns, chosen.campaign);
}

void UIView_DebugPlayerAttribution::FillList(Dropdown& list, void (UIView_DebugPlayerAttribution::*listener)(int),
                                             const std::string& real, const std::vector<std::string>& choices,
                                             const std::string& chosen) {
    // Detached while it is filled, so that filling it chooses nothing.
    list.OnValueChanged.Unsubscribe(this, listener);
    std::vector<std::string> entries{fmt::format("Real: {}", real.empty() ? "none" : real)};
    entries.insert(entries.end(), choices.begin(), choices.end());
    const auto found = std::ranges::find(choices, chosen);
    // A choice equal to the real value selects the real entry even if the config lists it as well.
    // A choice the config doesn't list also falls back to the real entry, as there is nothing else
    // to select.
    const bool isReal = chosen == real || found == choices.end();
    list.SetOptions(std::move(entries));
    // The choices sit one place lower than in the config, after the real entry. With the choices
    // "a" and "b" and "b" chosen, found is at 1 and the list is set to 2.
    list.SetValue(isReal ? kRealEntry : kRealEntry + 1 + static_cast<int>(found - choices.begin()), Notify::No);
    list.OnValueChanged.Subscribe(this, listener);
}

void UIView_DebugPlayerAttribution::OnNetworkChanged(int /*index*/) {
    ApplyChoice();
}

void UIView_DebugPlayerAttribution::OnCampaignChanged(int /*index*/) {
    ApplyChoice();
}

// Either list stores both values, so changing the network keeps the campaign that is selected, and
// the other way round.
void UIView_DebugPlayerAttribution::ApplyChoice() {
    _playerDataHandler.SetPlayerAttributionData({.network = Network(), .campaign = Campaign()});
}

void UIView_DebugPlayerAttribution::OnDeleteProgressAndRestartClicked() {
    _playerDataHandler.RestartGameWithSelectedAttribution();
}

UIView_DebugPlayerAttribution& AddDebugPlayerAttribution(Node& parent,
                                                         const AttributionDataVariable& attributionDataVariable,
                                                         const DebugMenuDataVariable_Configurable& debugMenuDataConfig,
                                                         PlayerDataHandler& playerDataHandler) {
    // Places a caption and its drop-down at the same height, so that they read as one row.
    const auto addList = [&](const char* control, float y, const char* caption) -> Dropdown& {
        AddLabel(parent, Wording::Verbatim(caption), {kAttributionCaptionX, y}, kAttributionCaptionSize,
                 styles::Body(36));
        return AddDropdown(parent, control, {kAttributionListX, y}, kAttributionListWidth);
    };
    Dropdown& network = addList("attribution_network", 110, "Network");
    Dropdown& campaign = addList("attribution_campaign", 0, "Campaign");
    // The view keeps references to both lists, so they have to exist first; the reset button comes
    // after it because it needs the view as its listener.
    auto& view = parent.Add<UIView_DebugPlayerAttribution>(network, campaign, attributionDataVariable,
                                                           debugMenuDataConfig, playerDataHandler);
    AddPillButton(
        parent, "attribution_reset", {0, -115},
        {.text = Wording::Verbatim("Delete progress and restart"), .color = ButtonColor::Vermilion, .size = {700, 88}})
        .OnClick.Subscribe(&view, &UIView_DebugPlayerAttribution::OnDeleteProgressAndRestartClicked);
    return view;
}

} // namespace zolvane
