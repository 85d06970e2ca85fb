/*
 * Lists the known events and turns an event's Id into sprite names, with trophies under one path
 * and icons under another.
 */
#include "meta/wisdom/WisdomChallengeAssets.h"

#include "engine/render/AtlasCache.h"

namespace zolvane {

// Each id doubles as a picture name: "courage" needs a trophy called that, and icons ending in
// _light, _dark and _blue.
std::vector<WisdomChallengeAssets> WisdomChallengeAssets::All() {
    return {{"patience"}, {"kindness"}, {"courage"},   {"harmony"},
            {"serenity"}, {"humility"}, {"gratitude"}, {"curiosity"}};
}

Sprite WisdomChallengeAssets::Trophy() const {
    return LoadSprite("ui/wisdom/trophies", Id);
}

Sprite WisdomChallengeAssets::LightIcon() const {
    return WisdomSprite(Id + "_light");
}

Sprite WisdomChallengeAssets::DarkIcon() const {
    return WisdomSprite(Id + "_dark");
}

Sprite WisdomChallengeAssets::BlueIcon() const {
    return WisdomSprite(Id + "_blue");
}

Sprite WisdomSprite(std::string_view name) {
    return LoadSprite("ui/wisdom/icons", name);
}

} // namespace zolvane
