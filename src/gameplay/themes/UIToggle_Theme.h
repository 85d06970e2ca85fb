/*
 * Declares the toggle behaviour that serves both kinds of choice; the ThemeType decides which of
 * the handler's two ids it reads and writes.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "framework/audio/AudioData.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class Image;
class ThemesHandler;
class Toggle;

enum class ThemeType { Face = 0, Background = 1 };

/// One choice on the themes screen.
class UIToggle_Theme final : public UIBehaviour_Component {
public:
    // The toggle and the image are held by reference, so they must outlive this component.
    struct Parts {
        Toggle& toggle;
        /// Shows one of the two sprites.
        Image& background;
        Sprite selectedStateSprite;
        Sprite notSelectedStateSprite;
    };

    UIToggle_Theme(Node& node, Parts parts, ThemeType themeType, int id, ThemesHandler& themesHandler);

    void Activated() override;
    void Deactivated() override;
    bool IsSelected() const;

private:
    void OnValueChanged(bool isOn);
    void ShowState(bool selected) const;

    Parts _parts;
    ThemeType _themeType;
    // Compared with the handler's id for this type, so a face and a background may share a number.
    int _id;
    ThemesHandler& _themesHandler;
    AudioData _clickAudioData{"button_click"};
};

} // namespace zolvane
