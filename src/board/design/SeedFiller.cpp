#include "board/design/SeedFiller.h"

#include "board/design/LegalWinSearch.h"
#include "board/simulator/PlayOuts.h"
#include "board/tiles/GameData.h"

#include <algorithm>
#include <array>

namespace zolvane {

namespace {

/// A short look at a board, and how far from the band it may seem and still be worth a longer one.
struct Glance {
    int depth;
    int margin;
};

constexpr std::array<Glance, 2> kGlances{{{8, 25}, {30, 12}}};
constexpr int kFullDepth = 200;

/// How each of a line's seeds is played, in the order of the line.
std::vector<DealKind> SlotsOf(int bucket) {
    const bool isFrozenAdventure = LevelLibrary::BucketsAdventureFrozen.Contains(bucket);
    std::vector<DealKind> slots;
    const auto addSlots = [&](LevelObjective objective) {
        slots.resize(LevelData::SeedSlot(LevelDifficulty::VeryEasy, objective));
        for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
            slots.push_back({static_cast<LevelDifficulty>(difficulty), objective});
    };
    // An adventure about anything else deals those lines without their ice.
    addSlots(isFrozenAdventure ? LevelObjective::collection_tiles : LevelObjective::unknown);
    if (isFrozenAdventure)
        addSlots(LevelObjective::frozen_tiles);
    return slots;
}

} // namespace

std::string SeedFiller::Fill(const std::string& line) const {
    const LevelData level = Dealer::Read(line, {}, nullptr);
    const std::vector<DealKind> slots = SlotsOf(level.Bucket);
    std::vector<int> seeds;
    for (const DealKind kind : slots) {
        const int stored = level.StoredSeed(kind.SeedSlot());
        seeds.push_back(stored == kNoSeed && IsWanted(level.Id, kind.SeedSlot()) ? FindSeed(line, kind) : stored);
    }
    // Any further seeds are kept, but not the empty entry after a last comma.
    for (int slot = static_cast<int>(slots.size()); slot < std::ssize(LevelLine::SeedsOf(line)); ++slot)
        seeds.push_back(level.StoredSeed(slot));
    while (seeds.size() > slots.size() && seeds.back() == kNoSeed)
        seeds.pop_back();
    return LevelLine::WithSeeds(line, seeds);
}

bool SeedFiller::IsWanted(const std::string& id, int slot) const {
    if (!_only)
        return true;
    for (const LevelDifficulty difficulty : GameData::AllDifficulties)
        for (const LevelObjective objective : GameData::AllObjectives)
            if (const DealKind kind{difficulty, objective}; kind.SeedSlot() == slot && _only->Serves(id, kind))
                return true;
    return false;
}

int SeedFiller::FindSeed(const std::string& line, DealKind kind) const {
    LevelData level = Dealer::Read(line, kind, &_library);
    // A seed only matters to a hand-made level when an entry has it generated.
    level.Type = LevelType::Generated;
    SeedSearch search(kind.difficulty, _tries);
    while (!search.IsDone()) {
        level.Seed = LevelData::DrawSeed();
        search.Offer({level.Seed, Measure(level, search)});
    }
    return search.Chosen().seed;
}

int SeedFiller::Measure(const LevelData& level, const SeedSearch& search) {
    const BoardData board = Dealer::DealStrictly(level);
    for (const auto& [depth, margin] : kGlances) {
        const int percent = PlayOuts::GetWinnablePercent(board, depth);
        if (search.Distance(percent) > margin && !search.WouldChoose(percent))
            return 0;
    }
    const int first = PlayOuts::GetWinnablePercent(board, kFullDepth);
    if (!search.WouldChoose(first))
        return 0;
    // Among many seeds, the one that looks best has often just been lucky. So it is dealt and measured again.
    const int percent = (first + PlayOuts::GetWinnablePercent(Dealer::Deal(level), kFullDepth)) / 2;
    return search.WouldChoose(percent) && LegalWinSearch::CanWin(board) ? percent : 0;
}

} // namespace zolvane
