#pragma once

#include "framework/ui/UIBehaviour.h"

namespace zolvane {

/// A popup that can lie over other popups, and closes even when the one it uncovers is passive too.
class UIBehaviour_CustomPassivePopup : public UIBehaviour {
public:
    using UIBehaviour::UIBehaviour;

    /// In one of its states, picked at random.
    void Open();
    void Close();
};

} // namespace zolvane
