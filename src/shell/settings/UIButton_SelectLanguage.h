/*
 * Declares a button that stands for one language and can switch between a selected and an
 * unselected look.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/variables/LanguageVariable.h"

#include <functional>

namespace zolvane {

class Button;
class Image;
class Label;
struct SupportedLanguage;

/// One choice of the languages popup.
class UIButton_SelectLanguage final : public Component {
public:
    struct Look {
        Sprite sprite;
        Color textColor;
    };

    // The widgets are held by reference and must outlive the component, while the two looks are
    // its own copies.
    struct Views {
        Button& button;
        Image& background;
        Label& text;
        Node& checkMark;
        Look selected;
        Look notSelected;
    };

    UIButton_SelectLanguage(Node& node, Views views, const SupportedLanguage& language);

    void Init(std::function<void(SystemLanguage)> onClick);
    // Set at construction and not changed afterwards by this class, so it serves as the button's
    // identity.
    SystemLanguage Language() const { return _language; }
    void UpdateVisuals(SystemLanguage current);

private:
    Views _views;
    SystemLanguage _language;
};

} // namespace zolvane
