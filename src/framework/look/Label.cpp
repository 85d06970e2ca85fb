/*
 * Resolves a wording into text when the label is enabled, when it is given a new wording and when
 * the language changes.
 */
#include "framework/look/Label.h"

#include "engine/scene/Node.h"
#include "framework/bus/Facade.h"
#include "framework/localization/Localize.h"

namespace zolvane {

Label::Label(Node& node, Wording wording, const TextStyle& style)
    : Text(node, std::string(), style), _wording(std::move(wording)) {
    Facade::Instance().AddSubscriber(LocalizationEvents::LanguageChanged, *this, [this] { Translate(); });
}

void Label::Say(Wording wording) {
    _wording = std::move(wording);
    // `Translate` skips an empty wording, so the old text has to be cleared here.
    if (_wording.IsEmpty())
        SetText({});
    Translate();
}

void Label::OnEnable() {
    Text::OnEnable();
    Translate();
}

void Label::Translate() {
    // A label that is not live keeps just its wording; `OnEnable` resolves it later.
    if (IsLive() && !_wording.IsEmpty())
        SetText(_wording.Resolve());
}

Label& AddLabel(Node& parent, Wording wording, Vec2 position, Vec2 size, const TextStyle& style) {
    return parent.AddChild("Label", position, size).Add<Label>(std::move(wording), style);
}

} // namespace zolvane
