#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/variables/Variables.h"

#include <optional>

namespace zolvane {

class Image;
class TextInput;
class UISystem;

/// For testers: replaces the history of watched ads, by which the special offers are chosen.
class UIButton_DebugApplySpecialAdOfferData final : public Component {
public:
    struct NumberField {
        /// Shows whether the text could be read.
        Image& frame;
        TextInput& input;
    };

    UIButton_DebugApplySpecialAdOfferData(Node& node, NumberField watchedAdsInput, NumberField watchedAdsDaysInput,
                                          UISystem& uiSystem, DictionaryVariable_LongInt& totalRewardedShownByDay);

    void OnButtonClick();
    void OnCloseButtonClicked();

private:
    static std::optional<int> Read(const NumberField& field);

    NumberField _watchedAdsInput;
    NumberField _watchedAdsDaysInput;
    UISystem& _uiSystem;
    DictionaryVariable_LongInt& _totalRewardedShownByDayVariable;
};

} // namespace zolvane
