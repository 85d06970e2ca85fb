/*
 * Ties one toggle to one theme choice: it shows whether the handler's current id is its own, and
 * writes its id back when it is turned on. It listens to the toggle from Activated to Deactivated.
 */
#include "gameplay/themes/UIToggle_Theme.h"

#include "engine/render/Image.h"
#include "engine/ui/Toggle.h"
#include "gameplay/themes/ThemesHandler.h"

namespace zolvane {

UIToggle_Theme::UIToggle_Theme(Node& node, Parts parts, ThemeType themeType, int id, ThemesHandler& themesHandler)
    : UIBehaviour_Component(node), _parts(std::move(parts)), _themeType(themeType), _id(id),
      _themesHandler(themesHandler) {}

void UIToggle_Theme::Activated() {
    UIBehaviour_Component::Activated();
    if (IsSelected())
        _parts.toggle.SetIsOn(true, Notify::No);
    // Drawn directly, because the silent SetIsOn comes before the subscription and so does not
    // reach OnValueChanged.
    ShowState(IsSelected());
    _parts.toggle.OnValueChanged.Subscribe(this, &UIToggle_Theme::OnValueChanged);
}

void UIToggle_Theme::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _parts.toggle.OnValueChanged.UnsubscribeAll(*this);
}

bool UIToggle_Theme::IsSelected() const {
    return _id == (_themeType == ThemeType::Background ? _themesHandler.BackgroundId() : _themesHandler.TilesFaceId());
}

void UIToggle_Theme::OnValueChanged(bool isOn) {
    ShowState(isOn);
    // A toggle that goes off just changes its sprite; the one that goes on stores the new id.
    if (!isOn)
        return;
    _clickAudioData.Play();
    if (_themeType == ThemeType::Background)
        _themesHandler.SetBackgroundId(_id);
    else
        _themesHandler.SetFaceId(_id);
}

void UIToggle_Theme::ShowState(bool selected) const {
    _parts.background.sprite = selected ? _parts.selectedStateSprite : _parts.notSelectedStateSprite;
    _parts.background.SetNativeSize();
}

} // namespace zolvane
