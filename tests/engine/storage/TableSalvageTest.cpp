/*
 * Builds small SQLite files and a write-ahead log byte by byte, and checks what TableSalvage
 * recovers from them. Cell makes records, Leaf packs them into a page, and FileOf puts the pages
 * behind an empty first page, so the first page passed in is page 2. The tests then read the
 * result through DatabasePages. Two of them use hostile sizes or links to check that the work is
 * bounded by what the input holds, and the last checks that a sound long value comes back whole.
 */
#include "engine/storage/TableSalvage.h"

#include "engine/storage/DatabasePages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zolvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A file with no header is read with pages of this size.
constexpr std::size_t kHeaderlessPageSize = 4096;
constexpr char kLeafKind = 0x0d;
/// The part of a long record that its leaf holds on pages of that size; the rest is in its overflow pages.
constexpr std::size_t kLocalPart = 489;
// The first four bytes of an overflow page hold the number of the next one, or 0 at the end of the
// chain.
constexpr std::size_t kOverflowPart = kHeaderlessPageSize - 4;

// Overwrites bytes that must already exist; a size of 2 stores just the low 16 bits of the value.
void PutBigEndian(std::string& bytes, std::size_t offset, std::uint32_t value, std::size_t size = 4) {
    for (std::size_t i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}

// Seven bits go in each byte, highest group first, and every byte but the last has its top bit
// set: 300 becomes 82 2c.
std::string Varint(std::uint64_t value) {
    std::string bytes(1, static_cast<char>(value & 0x7f));
    while ((value >>= 7) != 0)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return bytes;
}

/// A record of a key and a value that holds that many bytes in all, of which the cell keeps what fits.
std::string Cell(std::string_view key, std::size_t valueSize, std::size_t local) {
    // A text of n bytes has the type 2n + 13, so "level" with a two-byte value gives 23 and 17.
    const std::string types = Varint(2 * key.size() + 13) + Varint(2 * valueSize + 13);
    // The header's length counts its own byte, hence the + 1. With 5 bytes of key and 2 of value,
    // the "level" record is 3 + 5 + 2 = 10 bytes long.
    const std::string header = Varint(types.size() + 1) + types;
    const std::string record = header + std::string(key) + std::string(valueSize, 'v');
    return Varint(record.size()) + Varint(1) + record.substr(0, local);
}

/// A leaf page with those cells, laid out one after the other.
std::string Leaf(const std::vector<std::string>& cells) {
    std::string page(kHeaderlessPageSize, '\0');
    page[0] = kLeafKind;
    PutBigEndian(page, 3, static_cast<std::uint32_t>(cells.size()), 2);
    // The cells start after the 8-byte page header and a two-byte pointer for each cell, so at 12
    // for two cells. Together they must fit in the page, or the replace below would make it
    // longer.
    std::size_t offset = 8 + 2 * cells.size();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        PutBigEndian(page, 8 + 2 * i, static_cast<std::uint32_t>(offset), 2);
        page.replace(offset, cells[i].size(), cells[i]);
        offset += cells[i].size();
    }
    return page;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset) {
    const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])}; };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

/// A write-ahead log whose one frame, with checksums that hold, commits a file of `pagesAfterCommit` pages.
std::string LogOfOneCommit(std::uint32_t number, std::uint32_t pagesAfterCommit, const std::string& page) {
    std::string log(32 + 24, '\0');
    PutBigEndian(log, 0, 0x377f0682);
    PutBigEndian(log, 4, 3007000);
    PutBigEndian(log, 8, kHeaderlessPageSize);
    PutBigEndian(log, 16, 0x12345678);
    PutBigEndian(log, 20, 0x9abcdef0);
    PutBigEndian(log, 32, number);
    PutBigEndian(log, 36, pagesAfterCommit);
    // The frame has to repeat these eight bytes of the log's header to count as part of this log.
    log.replace(40, 8, log.substr(16, 8));
    std::uint32_t sums[2] = {0, 0};
    // The sums run on from one call to the next, so the header, the frame's first eight bytes and
    // the page must be added in this order. The length has to be a multiple of 8. Words are read
    // as little-endian, though the sums are stored big-endian.
    const auto add = [&](std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            sums[0] += LittleEndian(bytes, i) + sums[1];
            sums[1] += LittleEndian(bytes, i + 4) + sums[0];
        }
    };
    add(std::string_view(log).substr(0, 24));
    PutBigEndian(log, 24, sums[0]);
    PutBigEndian(log, 28, sums[1]);
    add(std::string_view(log).substr(32, 8));
    add(page);
    PutBigEndian(log, 48, sums[0]);
    PutBigEndian(log, 52, sums[1]);
    return log + page;
}

/// With no schema to lead to the table, every leaf of the file is read.
std::string FileOf(const std::vector<std::string>& pages) {
    std::string file(kHeaderlessPageSize, '\0');
    for (const std::string& page : pages)
        file += page;
    return file;
}

TEST(TableSalvageTest, ALogThatClaimsBillionsOfPagesIsReadForThoseItHolds) {
    const std::string file = FileOf({Leaf({Cell("level", 2, 10)})});
    const std::string log = LogOfOneCommit(0xffffffff, 0xffffffff, Leaf({Cell("far", 4, 11)}));
    EXPECT_EXIT(
        {
            alarm(10);
            const DatabasePages pages(file, log);
            std::exit(TableSalvage(pages).Salvage("preferences").values.size() == 2 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(TableSalvageTest, CellsThatAllLeadIntoOneChainReadNoMoreThanTheFileHolds) {
    constexpr std::size_t kChainPages = 20;
    // Each cell takes 3 + 1 + 489 + 4 = 497 bytes, so eight of them with their pointers and the
    // page header fill 4000 of the 4096 bytes.
    constexpr std::size_t kCellsPerLeaf = 8;
    std::vector<std::string> pages;
    for (int leaf = 0; leaf < 20; ++leaf) {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < kCellsPerLeaf; ++i) {
            const std::string key = "key " + std::to_string(leaf * 100 + i);
            // The header's length and the key's type take one byte each, the type of a value of
            // some 82,000 bytes takes three.
            const std::size_t header = 1 + 1 + 3;
            // The record fills the local part and the whole chain exactly. SQLite keeps just 489
            // bytes in the leaf when the rest divides evenly into overflow pages.
            std::string cell = Cell(key, kLocalPart + kChainPages * kOverflowPart - header - key.size(), kLocalPart);
            // Every cell leads to the first page of the chain, which follows the leaves.
            cell += std::string(4, '\0');
            // Page 1 is empty and the 20 leaves are pages 2 to 21, so the chain starts at 22.
            PutBigEndian(cell, cell.size() - 4, 2 + 20);
            cells.push_back(cell);
        }
        pages.push_back(Leaf(cells));
    }
    for (std::size_t i = 0; i < kChainPages; ++i) {
        std::string page(kHeaderlessPageSize, 'c');
        PutBigEndian(page, 0, i + 1 < kChainPages ? static_cast<std::uint32_t>(2 + 20 + i + 1) : 0);
        pages.push_back(page);
    }
    const std::string file = FileOf(pages);
    const DatabasePages read(file, {});

    const SalvagedRows rows = TableSalvage(read).Salvage("preferences");
    std::size_t bytes = 0;
    for (const auto& [key, value] : rows.values)
        bytes += value.size();
    EXPECT_GT(rows.values.size(), 0u);
    // Following the chain for all 160 cells would give some 13 million bytes; twice the 41 pages
    // is 335,872, room for four such values.
    EXPECT_LE(bytes, 2 * file.size());
}

TEST(TableSalvageTest, ASoundLeafWithAValueOverManyPagesIsReadWhole) {
    constexpr std::size_t kChainPages = 3;
    // The two fives are the record's header and the key "board", which leaves 12,755 bytes for the
    // value.
    const std::size_t valueSize = kLocalPart + kChainPages * kOverflowPart - 5 - 5;
    std::string cell = Cell("board", valueSize, kLocalPart) + std::string(4, '\0');
    // The leaf is page 2, so the chain takes pages 3 to 5.
    PutBigEndian(cell, cell.size() - 4, 3);
    std::vector<std::string> pages = {Leaf({Cell("level", 2, 10), cell})};
    for (std::uint32_t i = 0; i < kChainPages; ++i) {
        std::string page(kHeaderlessPageSize, 'v');
        PutBigEndian(page, 0, i + 1 < kChainPages ? 3 + i + 1 : 0);
        pages.push_back(page);
    }
    const std::string file = FileOf(pages);
    const DatabasePages read(file, {});
    EXPECT_THAT(TableSalvage(read).Salvage("preferences").values,
                ElementsAre(Pair("board", std::string(valueSize, 'v')), Pair("level", "vv")));
}

} // namespace
} // namespace zolvane
