/*
 * Slides the node to its end height, jumps it back and repeats, with a newly drawn duration for
 * each pass.
 */
#include "shell/home/landscape/UI_WaterfallGlow.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace zolvane {

// Place the node before building this: its position now is where passes restart.
UI_WaterfallGlow::UI_WaterfallGlow(Node& node, float endPosition, Between duration)
    : LandscapeAnimation(node), _endPosition(endPosition), _duration(duration),
      _startPosition(node.AnchoredPosition()) {}

void UI_WaterfallGlow::Rest() {
    GetNode().SetAnchoredPosition(_startPosition);
}

Task<> UI_WaterfallGlow::Fall() {
    while (true) {
        co_await Tween::AnchoredMoveY(GetNode(), _endPosition, _duration.DrawSeconds()).SetEase(Ease::InOutSine);
        Rest();
    }
}

} // namespace zolvane
