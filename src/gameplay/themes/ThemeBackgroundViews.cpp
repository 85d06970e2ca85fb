/*
 * Keeps each view subscribed to the handler's load signal while it is active, and lets the image
 * view choose its sprite by key or by id.
 */
#include "gameplay/themes/ThemeBackgroundViews.h"

#include "engine/scene/Node.h"

namespace zolvane {

void UIView_ThemeBackground::Activated() {
    UIBehaviour_Component::Activated();
    _themesHandler.OnBackgroundLoaded.Subscribe(this, &UIView_ThemeBackground::ReloadView);
    // A background may have loaded while the view was inactive and unsubscribed, so it catches up
    // here.
    ReloadView();
}

void UIView_ThemeBackground::Deactivated() {
    UIBehaviour_Component::Deactivated();
    _themesHandler.OnBackgroundLoaded.UnsubscribeAll(*this);
}

void UIView_ThemeBackgroundImage::ReloadView() {
    const int id = _themesHandler.BackgroundId();
    // With a key and another background's id, neither branch runs and the image keeps its last
    // sprite.
    if (_source.key.empty())
        _view.sprite = _source.sprites[id];
    else if (_source.id == kAnyBackground || _source.id == id)
        _view.sprite = _themesHandler.GetBackgroundSprite(_source.key);

    _view.SetEnabled(static_cast<bool>(_view.sprite));
    if (_view.sprite && _source.resize)
        _view.SetNativeSize().GetNode().SetPivot(_view.sprite.pivot);
}

} // namespace zolvane
