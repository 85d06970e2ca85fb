#pragma once

#include "engine/render/Image.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "gameplay/themes/ThemesHandler.h"

// The small views that restyle a screen when the player chooses another background.

namespace zolvane {

/// One for each background id.
template <typename T>
using PerBackground = std::array<T, ThemesHandler::MaxBackgroundId + 1>;

/// Reloads when its screen opens, and whenever a background has loaded while it is open.
class UIView_ThemeBackground : public UIBehaviour_Component {
public:
    UIView_ThemeBackground(Node& node, ThemesHandler& themesHandler)
        : UIBehaviour_Component(node), _themesHandler(themesHandler) {}

    void Activated() override;
    void Deactivated() override;
    virtual void ReloadView() = 0;

protected:
    ThemesHandler& _themesHandler;
};

/// Shows the current background's sprite, or nothing where there is none.
class UIView_ThemeBackgroundImage final : public UIView_ThemeBackground {
public:
    static constexpr int kAnyBackground = -1;

    struct Source {
        /// A sprite of the background's atlas. Without one, `sprites` is used.
        std::string key;
        /// With a key: the one background that changes the image.
        int id = kAnyBackground;
        PerBackground<Sprite> sprites;
        /// Gives the node the sprite's size and pivot.
        bool resize = false;
    };

    UIView_ThemeBackgroundImage(Node& node, ThemesHandler& themesHandler, Image& view, Source source)
        : UIView_ThemeBackground(node, themesHandler), _view(view), _source(std::move(source)) {}

    void ReloadView() override;

private:
    Image& _view;
    Source _source;
};

class UIView_ThemeBackgroundGradient final : public UIView_ThemeBackground {
public:
    UIView_ThemeBackgroundGradient(Node& node, ThemesHandler& themesHandler, Image& gradientView,
                                   PerBackground<Gradient> gradients)
        : UIView_ThemeBackground(node, themesHandler), _gradientView(gradientView), _gradients(std::move(gradients)) {}

    void ReloadView() override { _gradientView.gradient = _gradients[_themesHandler.BackgroundId()]; }

private:
    Image& _gradientView;
    PerBackground<Gradient> _gradients;
};

class UIView_ThemeBackgroundGraphicColor final : public UIView_ThemeBackground {
public:
    UIView_ThemeBackgroundGraphicColor(Node& node, ThemesHandler& themesHandler, Graphic& view,
                                       const PerBackground<Color>& colors)
        : UIView_ThemeBackground(node, themesHandler), _view(view), _colors(colors) {}

    void ReloadView() override { _view.color = _colors[_themesHandler.BackgroundId()]; }

private:
    Graphic& _view;
    PerBackground<Color> _colors;
};

/// Enables its graphic with one background only.
class UIView_ThemeBackgroundGraphicEnabler final : public UIView_ThemeBackground {
public:
    UIView_ThemeBackgroundGraphicEnabler(Node& node, ThemesHandler& themesHandler, Graphic& view, int id)
        : UIView_ThemeBackground(node, themesHandler), _view(view), _id(id) {}

    void ReloadView() override { _view.SetEnabled(_themesHandler.BackgroundId() == _id); }

private:
    Graphic& _view;
    int _id;
};

} // namespace zolvane
