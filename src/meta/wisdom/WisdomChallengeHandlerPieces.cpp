/*
 * Draws the piece that a board will carry, credits it when the board is won, and hands out what it
 * earns. GetNextTile supplies the piece's id as the tile's value, and OnGameCompleted reads that
 * value back and passes it to CollectTile. Rewards go in two steps: they are put by while the
 * piece is credited, before the record is saved, and are presented later by ShowEventRewards and
 * TryClaimDuplicateRewards.
 */
#include "engine/core/Random.h"
#include "framework/util/ListExtensions.h"
#include "gameplay/board/BoardManager.h"
#include "meta/wisdom/WisdomChallengeHandler.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/rewards/RewardsHandler.h"

namespace zolvane {

namespace {

// Each placement is used both to put rewards by and to show them, so change it for both calls
// together.
constexpr const char* kEventRewardsPlacement = "wisdom_challenge_completed";
constexpr const char* kDuplicatesRewardsPlacement = "wisdom_challenge_event_duplicates";

/// Some piece must have a weight.
int DrawPieceByWeight(const std::vector<WisdomPiece>& pieces) {
    int sum = 0;
    for (const WisdomPiece& piece : pieces)
        sum += piece.Weight;
    int rest = RandomRange(1, sum + 1);
    // The remainder carries over from piece to piece, and the one that brings it below 1 wins.
    // With weights 2, 0 and 3, a draw of 1 or 2 gives the first piece and 3 to 5 the third; a
    // weight of 0 is never hit.
    return std::ranges::find_if(pieces, [&rest](const WisdomPiece& piece) { return (rest -= piece.Weight) < 1; })->Id;
}

std::vector<int> MissingPieces(const std::vector<WisdomPiece>& pieces) {
    std::vector<int> ids;
    for (const WisdomPiece& piece : pieces)
        if (!piece.IsCollected)
            ids.push_back(piece.Id);
    return ids;
}

} // namespace

WisdomPiece* WisdomChallengeHandler::GetTile(int id) const {
    PlayedChallenge* challenge = GetPlayedChallengeData();
    // The id serves as the index, so each piece's Id must equal its position in the list. With
    // twelve pieces, 0 to 11 are valid and anything else gives null.
    return challenge && id >= 0 && id < std::ssize(challenge->tiles) ? &challenge->tiles[id] : nullptr;
}

int WisdomChallengeHandler::TotalTilesCollected() const {
    int total = 0;
    for (const PlayedChallenge& challenge : Data().PlayedChallenges)
        total += challenge.TotalFound();
    return total;
}

std::optional<TileDataSimplified> WisdomChallengeHandler::GetNextTile() const {
    if (!CanBePlayed())
        return std::nullopt;
    const PlayedChallenge& challenge = *GetPlayedChallengeData();
    // The forced draw ignores the weights. Once the event is complete, the switch gives way to the
    // weighted draw.
    const bool forceNew = _references.debugForceNewTileVariable.Value() && !challenge.IsCompleted();
    return TileDataSimplified{TileType::WisdomChallenge, forceNew
                                                             ? ListExtensions::Random(MissingPieces(challenge.tiles))
                                                             : DrawPieceByWeight(challenge.tiles)};
}

const WisdomPiece* WisdomChallengeHandler::OnGameCompleted() {
    const TileData* tile = _references.boardManager.GetBoardData().WisdomChallengeTile();
    if (!tile)
        return nullptr;
    CollectTile(tile->Value());
    // Looked up after the credit, so Count already includes this find. Null if the current event
    // has no such piece.
    return GetTile(tile->Value());
}

void WisdomChallengeHandler::CollectTile(int id) {
    WisdomPiece* piece = GetTile(id);
    if (!piece)
        return;
    AnalyticsHandler& analytics = _references.analyticsHandler;
    // Sent before the flag changes, so that it tells whether the piece was already owned.
    analytics.SendWisdomChallengePieceFoundEvent({piece->Id, piece->IsCollected, piece->IsRare});
    analytics.SendSummitryMilestone("collect_ancestor_tiles");

    // The first find only sets the flag; each later one adds a duplicate.
    if (std::exchange(piece->IsCollected, true))
        ++GetPlayedChallengeData()->duplicates;
    ++piece->Count;
    // Stops at 0: a weight of 2 goes to 1, then 0, and stays there, which takes the piece out of
    // the weighted draw.
    piece->Weight = std::max(0, piece->Weight - 1);
    // Needs the flag set above to see that the last piece is in. Both reward steps come before
    // Save, so the record is stored with their changes.
    TryClaimRewards();
    EarnDuplicatesChest();
    Save();
    analytics.SendFtueEvent("collect_ancestors_tiles");
}

void WisdomChallengeHandler::TryClaimRewards() {
    PlayedChallenge* challenge = GetPlayedChallengeData();
    // RewardsClaimed is reached only when the event is complete, and is set in the same test, so
    // duplicates found afterwards do not grant the rewards again.
    if (!challenge || !challenge->IsCompleted() || std::exchange(challenge->RewardsClaimed, true))
        return;
    _references.rewardsHandler.SetRewards(RewardViewType::GiftBox, GlobalConfig().event_rewards,
                                          RewardsHandler::kDefaultMultiplier, kEventRewardsPlacement);
    _references.analyticsHandler.SendSummitryMilestone("ancestor_complete_scroll");
}

void WisdomChallengeHandler::ShowEventRewards() const {
    _references.rewardsHandler.ShowRewards(RewardViewType::GiftBox, GlobalConfig().event_rewards,
                                           RewardsHandler::kDefaultMultiplier, kEventRewardsPlacement);
}

bool WisdomChallengeHandler::IsDuplicatesChestDue() const {
    const PlayedChallenge* challenge = GetPlayedChallengeData();
    return challenge && EventConfig() && challenge->duplicates >= EventConfig()->duplicates_for_reward;
}

// The chest is earned with the piece that fills the count, and saved with it: the win screen that presents it is
// seconds away, and a kill before then would lose the chest along with the count that had earned it.
void WisdomChallengeHandler::EarnDuplicatesChest() {
    if (!IsDuplicatesChestDue())
        return;
    // Starts again from zero and carries no surplus over: if the settings lower the threshold to 5
    // while the count stands at 7, one chest is earned and the other 2 are dropped.
    GetPlayedChallengeData()->duplicates = 0;
    _isDuplicatesChestEarned = true;
    _references.rewardsHandler.SetRewards(RewardViewType::Chest, GlobalConfig().duplicates_chest_rewards,
                                          RewardsHandler::kDefaultMultiplier, kDuplicatesRewardsPlacement);
}

void WisdomChallengeHandler::TryClaimDuplicateRewards() {
    // Clears the flag as it reads it, so a second call presents nothing.
    if (!std::exchange(_isDuplicatesChestEarned, false))
        return;
    _references.rewardsHandler.ShowRewards(RewardViewType::Chest, GlobalConfig().duplicates_chest_rewards,
                                           RewardsHandler::kDefaultMultiplier, kDuplicatesRewardsPlacement);
}

Sprite WisdomChallengeHandler::DarkIcon() const {
    // A saved board can outlive the last event, and its tiles still need a face.
    return (Data().Assets ? *Data().Assets : _assets.front()).DarkIcon();
}

// An unknown piece counts as not rare, so NoMovesPicture falls back to the beige picture.
bool WisdomChallengeHandler::IsRarePiece(int piece) const {
    const WisdomPiece* found = GetTile(piece);
    return found && found->IsRare;
}

Sprite WisdomChallengeHandler::NoMovesPicture(int piece) const {
    return WisdomSprite(IsRarePiece(piece) ? "no_moves_golden" : "no_moves_beige");
}

} // namespace zolvane
