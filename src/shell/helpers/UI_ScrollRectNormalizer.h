#pragma once

#include "engine/core/Math.h"
#include "framework/ui/UIBehaviour_Component.h"

namespace zolvane {

class ScrollView;

/// Puts a list back, by default to its top, each time its screen opens. It waits for the list to be laid out first.
class UI_ScrollRectNormalizer final : public UIBehaviour_Component {
public:
    UI_ScrollRectNormalizer(Node& node, ScrollView& scrollRect, Seconds delay = 100ms, Vec2 normalizedPosition = {0, 1})
        : UIBehaviour_Component(node), _scrollRect(scrollRect), _delay(delay), _normalizedPosition(normalizedPosition) {
    }

    void Activated() override;
    void Process();

private:
    ScrollView& _scrollRect;
    Seconds _delay;
    Vec2 _normalizedPosition;
};

} // namespace zolvane
