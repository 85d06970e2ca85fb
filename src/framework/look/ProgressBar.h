#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/look/Label.h"

namespace zolvane {

enum class BarColor { Jade, Amber };

/// A gold-rimmed groove that fills from the left.
class ProgressBar : public Component {
public:
    ProgressBar(Node& node, BarColor color);

    /// From 0 to 1.
    float Value() const { return _value; }
    void SetValue(float value);
    Tween AnimateTo(float value, Seconds duration);

    /// In its middle; empty at first.
    Label& GetLabel() const { return _label; }
    /// For a view that sets the fill's width itself, between these two.
    Node& Fill() const { return _fill; }
    float MinFillWidth() const;
    float MaxFillWidth() const;

private:
    void Show(float value);

    Node& _groove;
    Node& _fill;
    Label& _label;
    Tween _animation;
    float _value = 0;
};

ProgressBar& AddProgressBar(Node& parent, Vec2 position, Vec2 size = {700, 52}, BarColor color = BarColor::Jade);

} // namespace zolvane
