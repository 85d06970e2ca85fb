#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIAnimatable.h"

namespace zolvane {

/// Makes its node spring up as its screen opens. Several on one screen come one after another, in tree order.
class PopIn final : public UIAnimatable {
public:
    using UIAnimatable::UIAnimatable;

    void Open(int index) override;
    void Close() override { _entrance.Complete(); }

private:
    Tween _entrance;
};

} // namespace zolvane
