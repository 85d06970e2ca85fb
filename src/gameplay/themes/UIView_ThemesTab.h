#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class Button;
class Graphic;
class Image;
class ScrollView;

/// A tab of the themes screen. It shows its list while the tab variable holds its id.
class UIView_ThemesTab final : public UIBehaviour_Component {
public:
    struct Look {
        Sprite sprite;
        Color textColor;
    };

    struct Parts {
        Button& button;
        Image& view;
        Graphic& textView;
        /// All that is hidden with the list.
        Node& page;
        ScrollView& scrollRect;
        Look active;
        Look inactive;
    };

    UIView_ThemesTab(Node& node, Parts parts, int id, IntVariable& tabIdVariable);

    void Activated() override;
    void Deactivated() override;

private:
    void ReloadView();

    Parts _parts;
    int _id;
    IntVariable& _tabIdVariable;
};

} // namespace zolvane
