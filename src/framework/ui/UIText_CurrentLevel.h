#pragma once

#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class Text;

/// Shows the level the player is on, counted from 1.
class UIText_CurrentLevel final : public UIBehaviour_Component {
public:
    struct Options {
        /// Puts the word for "level" before the number.
        bool localize;
        int offset;
    };

    UIText_CurrentLevel(Node& node, Text& textView, const IntVariable& playerLevelVariable, Options options);

    void Activated() override;
    void Deactivated() override;

private:
    void ReloadView();

    Text& _textView;
    const IntVariable& _playerLevelVariable;
    Options _options;
};

} // namespace zolvane
