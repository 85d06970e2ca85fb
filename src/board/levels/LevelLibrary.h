#pragma once

#include "board/levels/BucketData.h"
#include "board/levels/LevelLine.h"
#include "engine/assets/Assets.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// The shipped level lines, found by bucket and id. Files are read when asked for; one that is missing is logged and
/// counts as empty.
///
/// `levels/buckets.json` lists the buckets, `levels/specific.txt` holds the hand-made levels, and a bucket's lines are
/// in `levels/<family>/<width>x<height>.txt`.
class LevelLibrary {
public:
    struct BucketRange {
        int first;
        int last;

        constexpr bool Contains(int bucket) const { return first <= bucket && bucket <= last; }
    };

    static constexpr int LevelMaskId = LevelLine::kIdsPerBucket;
    /// Serves when a progression entry leads to no level.
    static constexpr int FallbackBucket = 96;
    static constexpr BucketRange BucketsRegular{1, 140};
    static constexpr BucketRange BucketsDailyChallenge{201, 340};
    static constexpr BucketRange BucketsFrozen{500, 515};
    static constexpr BucketRange BucketsAdventure{600, 625};
    static constexpr BucketRange BucketsAdventureFrozen{700, 725};

    explicit LevelLibrary(Assets assets = {});

    const std::map<int, BucketData>& Buckets() const { return _buckets; }
    /// Null for an unknown bucket.
    const BucketData* GetDataForBucket(int bucket) const;
    /// The addresses of the files of the bucket's family.
    std::vector<std::string> AssetsForBucket(int bucket) const;

    std::vector<std::string> GetSpecificLevels() const;
    std::vector<std::string> GetLevelsInBucket(int bucket) const;
    /// The specific levels, then the buckets in order.
    std::vector<std::string> GetAllLevels() const;
    /// A specific level of that id goes before the bucket's.
    std::optional<std::string> GetLevel(int bucket, int currentId) const;

    static std::string GetId(std::string_view line) { return LevelLine::GetId(line); }
    static std::vector<std::string> GetLevelsIds(const std::vector<std::string>& lines);
    /// Those of the regular, daily and frozen families.
    std::vector<std::string> GetAllLevelIDs() const;
    /// The next or previous level in a ring of all levels. `currentId` if there is none.
    std::string GetLevelId(std::string_view currentId, bool next) const;

private:
    std::vector<std::string> ReadLines(std::string_view address) const;

    Assets _assets;
    std::map<int, BucketData> _buckets;
};

} // namespace zolvane
