#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace zolvane {

class Image;
class ParticleEmitter;
class Text;

/// One entry of a reward: an item's picture and how many.
class UIView_RewardItem final : public Component {
public:
    struct Parts {
        Image& iconView;
        Text& amountView;
        Text& multiplierView;
        std::vector<ParticleEmitter*> particles;
    };

    /// `context` formats the amount.
    UIView_RewardItem(Node& node, Parts parts, std::string context = "{0}");

    void Show(const Sprite& icon, int amount);
    void Hide();
    void AnimateMultiplied(int multiplier);
    /// Back to where it was when it last became live.
    void ResetPosition();

private:
    void OnEnable() override;
    void ShowAmount(int amount);

    Parts _parts;
    std::string _context;
    Vec2 _multiplierStartPosition;
    Vec3 _cachedStartPosition{};
    int _amount = 0;
};

/// On a golden rosette, 380 across.
UIView_RewardItem& AddRewardItem(Node& parent, Vec2 position = {});

} // namespace zolvane
