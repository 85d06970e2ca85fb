#pragma once

#include "engine/storage/DatabasePages.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// What can still be read of a key-value table in a damaged file.
struct SalvagedRows {
    std::map<std::string, std::string, std::less<>> values;
    /// Keys that were found without their whole value.
    std::set<std::string> lostKeys;
    /// Pages of the table that could not be read, so that whatever they held is lost unnamed.
    int unreadablePages = 0;
    /// Entries on pages of the table that were read, whose cell is too damaged to give even its key.
    int unreadableEntries = 0;
};

/// Reads a table of two text columns, key and value, straight from the pages of its file, past any page that is
/// damaged. The table's tree is walked first; only when part of it cannot be reached are the table pages that it no
/// longer leads to read as well, and a key found twice there is left out rather than guessed.
class TableSalvage {
public:
    explicit TableSalvage(const DatabasePages& pages);

    SalvagedRows Salvage(std::string_view table);

private:
    struct Payload {
        std::string bytes;
        /// False when the value runs on into pages that are lost, and only the part on the cell's own page is here.
        bool isWhole = false;
    };
    /// Called for each cell of a leaf, with nothing for one that cannot be read.
    using CellHandler = std::function<void(const std::optional<Payload>&)>;

    std::uint32_t RootOf(std::string_view table);
    void Walk(std::uint32_t number, int depth, const CellHandler& onCell);
    void ReadLeaf(DatabasePages::Bytes page, std::size_t headerOffset, const CellHandler& onCell);
    std::optional<Payload> ReadCell(DatabasePages::Bytes page, std::size_t offset);
    void ReadOverflow(std::uint32_t first, std::size_t length, Payload& payload);
    /// Takes that many bytes from what may still be read, if there are as many left.
    bool Spend(std::size_t bytes);
    void ReadPagesLeftOut(SalvagedRows& rows);
    std::set<std::uint32_t> FreePages() const;

    const DatabasePages& _pages;
    std::set<std::uint32_t> _reached;
    int _unreadable = 0;
    /// Bytes of records that may still be read.
    std::size_t _bytesLeft;
};

} // namespace zolvane
