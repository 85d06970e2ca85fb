#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/look/Wording.h"

namespace zolvane {

class Image;
class Label;

/// The mark on a control's corner. It starts hidden, and widens to hold what it says.
class Badge : public Component {
public:
    explicit Badge(Node& node);

    void ShowCount(int count) { Show(Wording::Number(count)); }
    /// Something is waiting for the player.
    void ShowAlert() { Show(Wording::Verbatim("!")); }
    void Show(Wording wording);
    /// In amber, for something on offer: "+", "Free".
    void ShowOffer(Wording wording);
    /// Using the control plays an ad.
    void ShowAd();
    void Hide();

protected:
    void LateUpdate() override;

private:
    void Present(std::string_view sprite, Wording wording);

    Image& _plate;
    Label& _label;
};

Badge& AddBadge(Node& parent, Vec2 position);

} // namespace zolvane
