#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The small grammar of level lines and level ids. docs/levels.md describes the format.
namespace zolvane::LevelLine {

/// A level id is its bucket times this, plus its number within the bucket.
inline constexpr int kIdsPerBucket = 10000;

constexpr int BucketOf(int levelId) {
    return levelId / kIdsPerBucket;
}

/// The text before the first "|", trimmed.
std::string GetId(std::string_view line);
/// The id without its last four characters.
std::string_view BucketText(std::string_view id);

/// The entries of the seeds field, trimmed.
std::vector<std::string_view> SeedsOf(std::string_view line);
/// The line, which must have a seeds field, with these in it.
std::string WithSeeds(std::string_view line, const std::vector<int>& seeds);

/// A whole decimal number, which may have a sign and blanks around it.
std::optional<int> ParseInt(std::string_view text);
/// Keeps the empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The lines of a level file that are not blank, trimmed.
std::vector<std::string> LinesOf(std::string_view text);

} // namespace zolvane::LevelLine
