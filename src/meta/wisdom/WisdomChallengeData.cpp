/*
 * Keeps the record of the wisdom challenges: it creates an event's pieces with random rarity,
 * answers questions about them and lists the fields to archive. StartChallenge numbers the tiles
 * from 0 and clamps their weights, which are the same rules that PlayedChallenge::Validate checks.
 */
#include "meta/wisdom/WisdomChallengeData.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace zolvane {

namespace {

constexpr float kRareDrawThreshold = 0.5f;
/// Keeps the sum of an event's weights within an `int`.
constexpr int kMaxPieceWeight = 100'000'000;

} // namespace

void WisdomPiece::Fields(Archive& archive) {
    archive.Field("Id", Id);
    archive.Field("Weight", Weight);
    archive.Field("IsRare", IsRare);
    archive.Field("IsCollected", IsCollected);
    archive.Field("Count", Count);
}

bool PlayedChallenge::IsCompleted() const {
    // all_of is also true for an empty list, so the tiles alone cannot tell a completed challenge
    // from one without any.
    return IsStarted() && std::ranges::all_of(tiles, &Tile::IsCollected);
}

// Goes by weight and not by IsCollected, so an owned piece with a weight above 0 counts too.
bool PlayedChallenge::HasAnyTileToCollect() const {
    return std::ranges::any_of(tiles, [](const Tile& tile) { return tile.Weight > 0; });
}

int PlayedChallenge::TotalFound() const {
    return static_cast<int>(std::ranges::count_if(tiles, &Tile::IsCollected));
}

void PlayedChallenge::Fields(Archive& archive) {
    archive.Field("id", id);
    archive.Field("duplicates", duplicates);
    archive.Field("tiles", tiles);
    archive.Field("StartPopupShown", StartPopupShown);
    archive.Field("EndPopupShown", EndPopupShown);
    archive.Field("RewardsClaimed", RewardsClaimed);
    archive.Field("StartTime", StartTime);
    archive.Field("EndTime", EndTime);
}

void PlayedChallenge::Validate() const {
    if (std::ssize(tiles) > kPieceCount)
        throw RecordError("A wisdom challenge has too many pieces");
    // Ids must match their place in the list: id 3 at index 2 is refused. A list shorter than
    // kPieceCount passes.
    for (int index = 0; const Tile& tile : tiles)
        if (tile.Id != index++ || tile.Weight < 0 || tile.Weight > kMaxPieceWeight)
            throw RecordError("A wisdom piece has an impossible id or weight");
}

PlayedChallenge& WisdomChallengeData::StartChallenge(const WisdomChallengeConfig::EventData& event) {
    // An event played before gets its existing record back, progress included, with no new draw of
    // rare pieces.
    const auto played = std::ranges::find(PlayedChallenges, event.id, &PlayedChallenge::id);
    if (played != PlayedChallenges.end())
        return *played;

    PlayedChallenge& challenge = PlayedChallenges.emplace_back();
    challenge.id = event.id;
    // The count is a least number: chance may make more pieces rare, and the last ones make up for too few.
    int remainingRare = std::max(event.rare_tiles_count, 0);
    for (int id = 0; id < kPieceCount; ++id) {
        // A piece is forced to be rare once as many are owed as there are pieces left: with 12
        // pieces and 2 owed, id 10 is forced, as 2 >= 12 - 10. The count may fall below 0, after
        // which chance alone decides.
        const bool isRare = remainingRare >= kPieceCount - id || RandomValue() > kRareDrawThreshold;
        if (isRare)
            --remainingRare;
        const int weight = std::clamp(isRare ? event.weight_rare : event.weight_regular, 0, kMaxPieceWeight);
        challenge.tiles.push_back({.Id = id, .Weight = weight, .IsRare = isRare});
    }
    return challenge;
}

void WisdomChallengeData::Fields(Archive& archive) {
    archive.Field("State", State);
    archive.Field("EventId", EventId);
    archive.Field("PreviousEventId", PreviousEventId);
    archive.Field("PlayedChallenges", PlayedChallenges);
}

void WisdomChallengeData::Validate() const {
    // This range test relies on Locked being the lowest state and Cooldown the highest.
    if (State < FeatureState::Locked || State > FeatureState::Cooldown)
        throw RecordError("The wisdom challenge is in an unknown state");
}

} // namespace zolvane
