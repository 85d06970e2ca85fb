#pragma once

#include "engine/render/Image.h"

#include <cmath>
#include <vector>

namespace zolvane {

/// Shows pictures of one size in turn, round and round, while it is enabled.
class Flipbook final : public Component {
public:
    Flipbook(Node& node, Image& image, std::vector<Sprite> frames, float framesPerSecond)
        : Component(node), _image(image), _frames(std::move(frames)), _framesPerSecond(framesPerSecond) {}

private:
    void Update(Seconds deltaTime) override {
        _frame = std::fmod(_frame + deltaTime.count() * _framesPerSecond, static_cast<float>(_frames.size()));
        _image.sprite = _frames[static_cast<std::size_t>(_frame)];
    }

    Image& _image;
    std::vector<Sprite> _frames;
    float _framesPerSecond;
    float _frame = 0;
};

} // namespace zolvane
