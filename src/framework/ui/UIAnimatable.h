#pragma once

#include "engine/scene/Component.h"

namespace zolvane {

/// A part of a screen that makes an entrance of its own as the screen opens.
class UIAnimatable : public Component {
public:
    using Component::Component;

    /// `index` is its place among the screen's animated parts, so that they can come one after another.
    virtual void Open(int index) = 0;
    virtual void Close() = 0;
};

} // namespace zolvane
