#pragma once

#include "engine/ui/Layout.h"

namespace zolvane {

class Image;

/// The landscape's backdrop: a picture as large as the stage, between two flanks that only a wider window shows. It
/// grows beyond the stage only when the three would not cover the window, so a wide one crops nothing.
class Panorama final : public Layout {
public:
    /// Its node fills the stage.
    Panorama(Node& node, Image& leftFlank, Image& rightFlank);

    /// Of the three pictures side by side, at their own size.
    float Width() const;

private:
    void OnEnable() override { Arrange(); }
    void Arrange() override;

    Image& _leftFlank;
    Image& _rightFlank;
};

} // namespace zolvane
