#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// The pictures of one event. They are looked up when asked for, so a level never loads the trophies.
struct WisdomChallengeAssets {
    /// Every event that the game has pictures and texts for.
    static std::vector<WisdomChallengeAssets> All();

    /// The painting that the twelve pieces make up.
    Sprite Trophy() const;
    Sprite LightIcon() const;
    Sprite DarkIcon() const;
    Sprite BlueIcon() const;

    std::string Id;
};

/// A picture that all events share.
Sprite WisdomSprite(std::string_view name);

} // namespace zolvane
