#pragma once

#include "engine/text/Text.h"
#include "framework/look/TextStyles.h"
#include "framework/look/Wording.h"

namespace zolvane {

/// A text that follows the language. It is translated only while it is live, so a closed screen pays nothing.
///
/// One that has no wording is a plain `Text`, for a view that calls `SetText` itself.
class Label : public Text {
public:
    Label(Node& node, Wording wording, const TextStyle& style);

    void Say(Wording wording);

protected:
    void OnEnable() override;

private:
    void Translate();

    Wording _wording;
};

/// It wraps, and then shrinks, to fit a box of that size.
Label& AddLabel(Node& parent, Wording wording, Vec2 position, Vec2 size, const TextStyle& style);

} // namespace zolvane
