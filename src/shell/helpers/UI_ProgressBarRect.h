#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace zolvane {

class ProgressBar;

/// Shows progress by the width of a bar's fill, which is never narrower than its round ends.
class UI_ProgressBarRect final : public Component {
public:
    UI_ProgressBarRect(Node& node, Node& fillBar, float minSize, float maxSize)
        : Component(node), _minSize(minSize), _maxSize(maxSize), _fillBar(fillBar) {}
    /// Takes over the fill of one of the kit's bars.
    UI_ProgressBarRect(Node& node, const ProgressBar& bar);

    float FillAmount() const { return _fillAmount; }
    float Width() const;

    /// The fill glides there.
    void SetFillAmount(float value);
    void SetFillAmountInstant(float value);

private:
    float _minSize;
    float _maxSize;
    Node& _fillBar;
    float _fillAmount = 0;
    Tween _glide;
};

} // namespace zolvane
