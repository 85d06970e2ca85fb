/*
 * Turns a fill amount into a width and gives it to the fill's node, through a linear tween or at
 * once.
 */
#include "shell/helpers/UI_ProgressBarRect.h"

#include "engine/scene/Node.h"
#include "framework/look/ProgressBar.h"

namespace zolvane {

namespace {
constexpr Seconds kFillGlideDuration = 330ms;
} // namespace

UI_ProgressBarRect::UI_ProgressBarRect(Node& node, const ProgressBar& bar)
    : UI_ProgressBarRect(node, bar.Fill(), bar.MinFillWidth(), bar.MaxFillWidth()) {}

// With sizes 40 and 400, 0.05 gives 20, raised to 40. `_minSize` must not exceed `_maxSize`.
float UI_ProgressBarRect::Width() const {
    return std::clamp(_maxSize * _fillAmount, _minSize, _maxSize);
}

void UI_ProgressBarRect::SetFillAmount(float value) {
    _fillAmount = Clamp01(value);
    _glide.Kill();
    _glide = Tween::Width(_fillBar, Width(), kFillGlideDuration).SetEase(Ease::Linear);
}

void UI_ProgressBarRect::SetFillAmountInstant(float value) {
    _fillAmount = value;
    _glide.Kill();
    _fillBar.SetWidth(Width());
}

} // namespace zolvane
