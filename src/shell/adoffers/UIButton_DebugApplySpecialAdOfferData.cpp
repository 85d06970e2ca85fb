/*
 * Replaces the watch history with numbers typed by a tester. OnButtonClick parses both fields
 * through Read, which also colours their frames, and touches the shared history only if both hold
 * whole numbers.
 */
#include "shell/adoffers/UIButton_DebugApplySpecialAdOfferData.h"

#include "engine/render/Image.h"
#include "engine/ui/TextInput.h"
#include "framework/look/Palette.h"
#include "framework/ui/UISystem.h"
#include "shell/ads/AdsDisplayHandler.h"

#include <charconv>

namespace zolvane {

UIButton_DebugApplySpecialAdOfferData::UIButton_DebugApplySpecialAdOfferData(
    Node& node, NumberField watchedAdsInput, NumberField watchedAdsDaysInput, UISystem& uiSystem,
    DictionaryVariable_LongInt& totalRewardedShownByDay)
    : Component(node), _watchedAdsInput(watchedAdsInput), _watchedAdsDaysInput(watchedAdsDaysInput),
      _uiSystem(uiSystem), _totalRewardedShownByDayVariable(totalRewardedShownByDay) {}

std::optional<int> UIButton_DebugApplySpecialAdOfferData::Read(const NumberField& field) {
    const std::string& text = field.input.GetText();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The entire text must be one number that fits an int: "12" and "-3" pass, while an empty
    // text, "12a" and " 5" fail.
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    field.frame.color = isNumber ? palette::kJade : palette::kVermilion;
    return isNumber ? std::optional(number) : std::nullopt;
}

void UIButton_DebugApplySpecialAdOfferData::OnButtonClick() {
    // Both fields are read before either is tested, so each frame shows its own result.
    const std::optional<int> watched = Read(_watchedAdsInput);
    const std::optional<int> days = Read(_watchedAdsDaysInput);
    if (!watched || !days)
        return;
    auto& history = _totalRewardedShownByDayVariable.Edit();
    history.clear();
    // Only whether the days are above zero matters: 4 ads over 7 days become a single entry of 4
    // under today's key.
    if (*days > 0) {
        history[AdsDisplayHandler::TodayKey()] = *watched;
        _totalRewardedShownByDayVariable.ForceSerialize();
    }
}

void UIButton_DebugApplySpecialAdOfferData::OnCloseButtonClicked() {
    _watchedAdsInput.frame.color = _watchedAdsDaysInput.frame.color = Color::Hex(0xffffff);
    _uiSystem.OnBack();
}

} // namespace zolvane
