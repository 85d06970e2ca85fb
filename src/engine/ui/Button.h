#pragma once

#include "engine/ui/HitArea.h"

namespace zolvane {

/// A named control that dips while it is pressed. Subscribe to `OnClick`.
///
/// Its pictures and texts go on or under `Face()`. Only the face dips, so the area that takes the press holds still and
/// the button's own node is free for other tweens.
class Button : public HitArea {
public:
    Button(Node& node, std::string name);

    /// A child that fills the button.
    Node& Face() const { return _face; }

    /// 1 for a button that should not dip, such as a backdrop.
    float pressedScale = 0.94f;

private:
    void Dip();
    void Rise();

    Node& _face;
    /// Owns the face's scale tween, so that restarting it ends no other tween of the face.
    Owner _feedback;
};

} // namespace zolvane
