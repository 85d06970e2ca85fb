// The layout of the languages popup.
#include "framework/localization/SupportedLanguages.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "shell/settings/UIBehaviour_Languages.h"
#include "shell/settings/UIButton_SelectLanguage.h"

namespace zolvane {

namespace {

constexpr Vec2 kLanguageButtonSize{700, 136};
constexpr float kLanguageButtonShadow = 28;
// From one button's centre to the next: 136 of button and 24 of gap.
constexpr float kLanguagePitch = 160;
constexpr float kAboveLanguages = 136;
constexpr float kBelowLanguages = 84;

UIButton_SelectLanguage& AddLanguageButton(Node& parent, Vec2 position, const SupportedLanguage& language) {
    GameButton& button = AddButton(parent, std::string(language.name), position, kLanguageButtonSize);
    Node& face = button.Face();
    // Each look pairs a background sprite with a colour, for the button to switch between. The
    // label is built with no text and a default colour.
    UIButton_SelectLanguage::Views views{
        .button = button,
        .background = AddBacking(face, CommonSprite("button_ivory"), kLanguageButtonShadow),
        .text = AddLabel(face, {}, {0, 4}, {440, 104}, styles::OneLine(styles::Body(58, Color{}))),
        .checkMark = AddGlyph(face, "icon_check", {-270, 4}, 76).GetNode(),
        .selected = {CommonSprite("button_jade"), palette::kCream},
        .notSelected = {CommonSprite("button_ivory"), palette::kInk},
    };
    return button.GetNode().Add<UIButton_SelectLanguage>(std::move(views), language);
}

} // namespace

void BuildLanguagesScreen(Node& canvas, UIStatePopup& state, LanguageVariable& languageVariable) {
    // The height follows the number of languages. Ten would give 136 + 1600 + 84 = 1820.
    const float height = kAboveLanguages + kLanguagePitch * kSupportedLanguages.size() + kBelowLanguages;
    PopupFrame popup = AddPopup(canvas, state, {.title = "language", .size = {900, height}});
    std::vector<UIButton_SelectLanguage*> buttons;
    // Measured from the middle of the popup to the centre of the first row. At a height of 1820
    // that is 910 - 136 - 80 = 694; the tenth row is then at -746 and its lower edge at -826,
    // which leaves the 84 kept free below.
    float y = height / 2 - kAboveLanguages - kLanguagePitch / 2;
    for (const SupportedLanguage& language : kSupportedLanguages) {
        buttons.push_back(&AddLanguageButton(popup.body, {0, y}, language));
        y -= kLanguagePitch;
    }
    popup.Finish<UIBehaviour_Languages>(languageVariable, std::move(buttons));
}

} // namespace zolvane
