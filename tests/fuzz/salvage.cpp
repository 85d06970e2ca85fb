// Whatever bytes a damaged save and its log hold, reading what is left of them stays within them and ends.
//
// Sources: src/engine/storage/DatabasePages.cpp src/engine/storage/TableSalvage.cpp
// Seeds: tests/app/soak/save

#include "engine/storage/DatabasePages.h"
#include "engine/storage/TableSalvage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace {
/// An odd first byte splits the rest in two: the file, then its log.
std::pair<std::string, std::string> Split(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size == 0 || (data[0] & 1) == 0)
        return {bytes, {}};
    const std::size_t half = (size - 1) / 2;
    return {bytes.substr(1, half), bytes.substr(1 + half)};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto [file, log] = Split(data, size);
    const zolvane::DatabasePages pages(std::move(file), log);
    zolvane::TableSalvage(pages).Salvage("preferences");
    return 0;
}
