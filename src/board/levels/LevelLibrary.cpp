/*
 * Reads level lines from text assets and finds them by bucket or id. The constructor loads the
 * bucket list, while the level files are read anew at each call, so many lookups mean many reads.
 * A bucket's family and grid size make the address of its file, and a bucket that is not in the
 * list has no lines.
 */
#include "board/levels/LevelLibrary.h"

#include "board/BoardLog.h"
#include "engine/storage/Record.h"

#include <fmt/core.h>

#include <algorithm>

namespace zolvane {

namespace {

constexpr std::string_view kBucketsAddress = "levels/buckets.json";
constexpr std::string_view kSpecificAddress = "levels/specific.txt";

// The ranges do not overlap, so the order of the tests is free. A bucket outside them all, such as
// 350, counts as regular.
std::string_view FamilyFolder(int bucket) {
    if (LevelLibrary::BucketsAdventure.Contains(bucket))
        return "levels/adventure";
    if (LevelLibrary::BucketsAdventureFrozen.Contains(bucket))
        return "levels/adventure_frozen";
    if (LevelLibrary::BucketsFrozen.Contains(bucket))
        return "levels/frozen";
    if (LevelLibrary::BucketsDailyChallenge.Contains(bucket))
        return "levels/daily";
    return "levels/regular";
}

// Compares ids as text, so one written with leading zeros is not found. The first of equal ids
// wins.
std::optional<std::string> FindLine(const std::vector<std::string>& lines, int id) {
    const auto found = std::ranges::find(lines, std::to_string(id), LevelLine::GetId);
    return found == lines.end() ? std::nullopt : std::optional(*found);
}

} // namespace

LevelLibrary::LevelLibrary(Assets assets) : _assets(std::move(assets)) {
    try {
        for (const BucketData& bucket : FromJson<std::vector<BucketData>>(_assets.Read(kBucketsAddress)))
            _buckets.emplace(bucket.Id, bucket);
    } catch (const std::runtime_error& error) {
        // The library goes on without its buckets: specific levels can still be looked up.
        kBoardLog.Error("The level buckets cannot be read: {}", error.what());
    }
}

// The pointer lives as long as the library, since the map is filled in the constructor and not
// changed later.
const BucketData* LevelLibrary::GetDataForBucket(int bucket) const {
    const auto found = _buckets.find(bucket);
    return found == _buckets.end() ? nullptr : &found->second;
}

std::vector<std::string> LevelLibrary::AssetsForBucket(int bucket) const {
    return _assets.List(FamilyFolder(bucket));
}

std::vector<std::string> LevelLibrary::GetSpecificLevels() const {
    return ReadLines(kSpecificAddress);
}

std::vector<std::string> LevelLibrary::GetLevelsInBucket(int bucket) const {
    const BucketData* data = GetDataForBucket(bucket);
    if (!data)
        return {};
    auto lines = ReadLines(fmt::format("{}/{}x{}.txt", FamilyFolder(bucket), data->GridSize.x, data->GridSize.y));
    const std::string wanted = std::to_string(bucket);
    // Buckets of one family with equal grid sizes share a file. For bucket 12, the line of id
    // 120034 stays and that of 130001 goes.
    std::erase_if(lines, [&](const std::string& line) { return LevelLine::BucketText(GetId(line)) != wanted; });
    return lines;
}

std::vector<std::string> LevelLibrary::GetAllLevels() const {
    std::vector<std::string> lines = GetSpecificLevels();
    for (const auto& [bucket, data] : _buckets)
        std::ranges::move(GetLevelsInBucket(bucket), std::back_inserter(lines));
    return lines;
}

std::optional<std::string> LevelLibrary::GetLevel(int bucket, int currentId) const {
    const std::optional<std::string> specific = FindLine(GetSpecificLevels(), currentId);
    return specific ? specific : FindLine(GetLevelsInBucket(bucket), currentId);
}

std::vector<std::string> LevelLibrary::GetLevelsIds(const std::vector<std::string>& lines) {
    std::vector<std::string> ids(lines.size());
    std::ranges::transform(lines, ids.begin(), GetId);
    return ids;
}

std::vector<std::string> LevelLibrary::GetAllLevelIDs() const {
    std::vector<std::string> ids;
    // The first bucket of a family serves to find its folder. The files are read whole, whatever
    // buckets their lines belong to.
    for (const BucketRange family : {BucketsRegular, BucketsDailyChallenge, BucketsFrozen})
        for (const std::string& address : AssetsForBucket(family.first))
            std::ranges::move(GetLevelsIds(ReadLines(address)), std::back_inserter(ids));
    return ids;
}

std::string LevelLibrary::GetLevelId(std::string_view currentId, bool next) const {
    const std::vector<std::string> ring = GetLevelsIds(GetAllLevels());
    if (ring.empty())
        return std::string(currentId);

    // An unknown id enters the ring at its first level going forward and at its last going back.
    const size_t index = std::ranges::find(ring, currentId) - ring.begin();
    if (index == ring.size())
        return next ? ring.front() : ring.back();
    // Adding size - 1 steps back without going below zero in unsigned numbers: from index 0 of 5,
    // (0 + 4) % 5 = 4.
    return ring[(index + (next ? 1 : ring.size() - 1)) % ring.size()];
}

std::vector<std::string> LevelLibrary::ReadLines(std::string_view address) const {
    try {
        return LevelLine::LinesOf(_assets.Read(address));
    } catch (const AssetError& error) {
        kBoardLog.Error("Levels cannot be read: {}", error.what());
        return {};
    }
}

} // namespace zolvane
