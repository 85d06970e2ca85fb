/*
 * Fills one reward slot with an icon and a count and makes it visible, or switches the whole node
 * off when the slot is not needed.
 */
#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "framework/look/Label.h"

namespace zolvane {

/// One item of the starter pack.
class UIView_StarterPackReward final : public Component {
public:
    UIView_StarterPackReward(Node& node, Image& iconView, Label& counterView)
        : Component(node), _iconView(iconView), _counterView(counterView) {}

    void Show(const Sprite& picture, int count) {
        GetNode().SetActive(true);
        _iconView.sprite = picture;
        // Follows the assignment, since the size is taken from the sprite now set.
        _iconView.SetNativeSize();
        _counterView.Say(Wording::Number(count));
    }

    void Hide() { GetNode().SetActive(false); }

private:
    Image& _iconView;
    Label& _counterView;
};

} // namespace zolvane
