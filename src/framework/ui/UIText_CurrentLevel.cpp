/*
 * Writes a level number into a text while the view is activated. Activation subscribes to the
 * variable and to language changes, and deactivation drops both, so every redraw goes through
 * `ReloadView`.
 */
#include "framework/ui/UIText_CurrentLevel.h"

#include "engine/text/Text.h"
#include "framework/bus/Facade.h"
#include "framework/localization/Localize.h"

#include <fmt/core.h>

namespace zolvane {

UIText_CurrentLevel::UIText_CurrentLevel(Node& node, Text& textView, const IntVariable& playerLevelVariable,
                                         Options options)
    : UIBehaviour_Component(node), _textView(textView), _playerLevelVariable(playerLevelVariable), _options(options) {}

void UIText_CurrentLevel::Activated() {
    UIBehaviour_Component::Activated();
    _playerLevelVariable.Subscribe(this, &UIText_CurrentLevel::ReloadView);
    Facade::Instance().AddSubscriber(LocalizationEvents::LanguageChanged, *this, [this] { ReloadView(); });
    // Nothing was heard while the view was deactivated, so the text may be out of date until this
    // redraw.
    ReloadView();
}

void UIText_CurrentLevel::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _playerLevelVariable.Unsubscribe(this, &UIText_CurrentLevel::ReloadView);
    Facade::Instance().RemoveSubscribers(LocalizationEvents::LanguageChanged, *this);
}

void UIText_CurrentLevel::ReloadView() {
    // Widened to 64 bits before the additions, so a value near the int limit does not overflow. A
    // stored 4 with offset 0 shows as 5.
    const std::int64_t number = std::int64_t{_playerLevelVariable.Value()} + _options.offset + 1;
    _textView.SetText(_options.localize ? fmt::format("{0} {1}", Localize("level"), number) : std::to_string(number));
}

} // namespace zolvane
