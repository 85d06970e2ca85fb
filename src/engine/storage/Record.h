#pragma once

#include "engine/storage/Archive.h"

#include <functional>

// A record lists its fields once, and both its JSON reader and its writer come from that list:
//
//     struct Offer {
//         std::string id;
//         std::vector<int> levels;
//
//         void Fields(Archive& archive) {
//             archive.Field("id", id);
//             archive.Field("levels", levels);
//         }
//         void Validate() const; // optional: runs once the record is read, and throws RecordError to refuse it
//     };
//
// A field may be a bool, number, enum, string, glm vector, record or `RawJson`, or an optional, smart pointer, vector,
// array or map of those. Keys are written in the order listed. When reading, unknown keys are ignored, and null stands
// for an empty string, list or map, or for a nested record as its constructor made it.

namespace zolvane {

namespace detail {

using Transfer = std::function<void(Archive&)>;

std::string WriteJson(const Transfer& transfer);
void ReadJson(std::string_view text, const Transfer& transfer);

} // namespace detail

/// Compact JSON that `FromJson` accepts: bytes that are not UTF-8 become U+FFFD, and numbers that are not finite 0.
template <typename T>
std::string ToJson(const T& record) {
    // One field list serves both directions, so it cannot be const. A writer changes nothing.
    return detail::WriteJson([&](Archive& archive) { archive.Transfer(const_cast<T&>(record)); });
}

/// Builds a fresh record, or throws `RecordError`.
template <typename T>
T FromJson(std::string_view text) {
    T record{};
    detail::ReadJson(text, [&](Archive& archive) { archive.Transfer(record); });
    return record;
}

} // namespace zolvane
