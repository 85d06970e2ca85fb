/*
 * Answers whether a placement is listed for a game type by searching that type's own list.
 */
#include "framework/config/InterstitialPlacementsData.h"

#include "framework/util/ListExtensions.h"

namespace zolvane {

bool InterstitialPlacementsData::HasPlacement(GameType gameType, std::string_view placement) const {
    switch (gameType) {
    case GameType::Progression:
        return ListExtensions::Contains(Progression, placement);
    case GameType::Daily:
        return ListExtensions::Contains(Daily, placement);
    case GameType::Adventure:
        return ListExtensions::Contains(Adventure, placement);
    // A game type without a case here has no placements, so a new type gets false.
    default:
        return false;
    }
}

} // namespace zolvane
