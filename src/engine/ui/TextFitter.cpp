#include "engine/ui/TextFitter.h"

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace zolvane {

void TextFitter::Arrange() {
    Node& node = GetNode();
    const Vec2 padding = Padded({}, fit.padding);
    const bool fitsWidth = fit.maxWidth > 0;
    const float room = fitsWidth ? fit.maxWidth : node.Size().x;
    const Vec2 wanted = _text.PreferredSize(room - padding.x) + padding;
    // Without room to grow downwards, a text that is too long shrinks, and then needs all the width there is.
    const bool isTooLong = !fit.height && wanted.y - padding.y > _text.LineHeight();
    node.SetSize({fitsWidth && !isTooLong ? wanted.x : room, fit.height ? wanted.y : node.Size().y});
}

} // namespace zolvane
