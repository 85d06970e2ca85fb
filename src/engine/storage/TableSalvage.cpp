#include "engine/storage/TableSalvage.h"

#include "engine/storage/ByteOrder.h"

#include <algorithm>
#include <iterator>

namespace zolvane {

namespace {
using Bytes = DatabasePages::Bytes;

constexpr std::size_t kFileHeaderSize = 100;
constexpr std::uint8_t kInteriorTablePage = 0x05;
constexpr std::uint8_t kLeafTablePage = 0x0d;
constexpr std::size_t kLeafHeaderSize = 8;
constexpr std::size_t kInteriorHeaderSize = 12;
/// Deeper than any tree a file can hold, so a deeper one is a loop.
constexpr int kDeepestTree = 40;
constexpr std::size_t kFreeListOffset = 32;
constexpr std::size_t kMaxVarintBytes = 9;
constexpr std::uint64_t kFirstTextType = 13;
constexpr std::uint64_t kFirstBlobType = 12;
/// An overflow page, and the end of a cell that overflows, begin with the number of the next page.
constexpr std::size_t kPageLinkSize = 4;
/// What a leaf keeps of a record that overflows is bounded by the file format's shares of the usable page size.
constexpr std::size_t kMostLocalReserve = 35;
constexpr std::size_t kLeastLocalReserve = 12;
constexpr std::size_t kLeastLocalShare = 32;
constexpr std::size_t kShareDenominator = 255;
constexpr std::size_t kLeastLocalHeader = 23;
/// The schema's columns: type, name, table name, root page, statement.
constexpr std::size_t kSchemaColumns = 5;
/// In a sound file each byte of a page belongs to one record, but damaged cells may overlap on their page or all lead
/// into the same long chain of overflow pages. Reading every page this many times over leaves room for stale leaves
/// beside the live ones, and keeps the work and the memory in proportion to the file.
constexpr std::size_t kReadsOfEachPage = 2;

/// How many bytes of a record of that length its cell holds on a leaf; the rest is on overflow pages.
std::size_t LocalPartOf(std::uint64_t length, std::size_t usableSize) {
    const std::size_t mostLocal = usableSize - kMostLocalReserve;
    if (length <= mostLocal)
        return length;
    const std::size_t leastLocal =
        (usableSize - kLeastLocalReserve) * kLeastLocalShare / kShareDenominator - kLeastLocalHeader;
    const std::size_t candidate = leastLocal + (length - leastLocal) % (usableSize - kPageLinkSize);
    return candidate <= mostLocal ? candidate : leastLocal;
}

struct Column {
    bool isText = false;
    std::int64_t integer = 0;
    std::string text;
};

std::optional<std::uint64_t> ReadVarint(Bytes bytes, std::size_t& offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < kMaxVarintBytes; ++i) {
        if (offset >= bytes.size())
            return std::nullopt;
        const std::uint8_t byte = bytes[offset++];
        if (i == kMaxVarintBytes - 1)
            return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return value;
    }
    return std::nullopt;
}

std::optional<std::size_t> SizeOfType(std::uint64_t type) {
    constexpr std::size_t kIntegerSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < std::size(kIntegerSizes))
        return kIntegerSizes[type];
    if (type >= kFirstBlobType)
        return (type - kFirstBlobType) / 2;
    return std::nullopt;
}

/// The low 32 bits of a big-endian integer of that size, which hold any page number.
std::int64_t LowWordOf(Bytes bytes, std::size_t offset, std::size_t size) {
    const std::size_t low = std::min<std::size_t>(size, 4);
    return static_cast<std::int64_t>(BigEndian(bytes, offset + size - low, low));
}

/// A record's columns; without `requireWhole`, those that the bytes hold in full, as the start of a value cut short.
std::optional<std::vector<Column>> DecodeRecord(std::string_view record, bool requireWhole) {
    const Bytes bytes = AsBytes(record);
    std::size_t offset = 0;
    const std::optional<std::uint64_t> headerSize = ReadVarint(bytes, offset);
    if (!headerSize || *headerSize > bytes.size() || *headerSize < offset)
        return std::nullopt;

    std::vector<Column> columns;
    std::size_t body = *headerSize;
    while (offset < *headerSize) {
        const std::optional<std::uint64_t> type = ReadVarint(bytes, offset);
        const std::optional<std::size_t> size = type ? SizeOfType(*type) : std::nullopt;
        if (!size || offset > *headerSize)
            return std::nullopt;
        if (body + *size > bytes.size())
            return requireWhole ? std::nullopt : std::optional(columns);
        Column column;
        column.isText = *type >= kFirstTextType && *type % 2 == 1;
        if (column.isText)
            column.text.assign(record.substr(body, *size));
        else if (*type < kFirstBlobType)
            column.integer = LowWordOf(bytes, body, *size);
        columns.push_back(std::move(column));
        body += *size;
    }
    if (requireWhole && body != bytes.size())
        return std::nullopt;
    return columns;
}

bool IsKeyAndValue(const std::vector<Column>& columns) {
    return columns.size() == 2 && columns[0].isText && columns[1].isText;
}
} // namespace

TableSalvage::TableSalvage(const DatabasePages& pages)
    : _pages(pages), _bytesLeft(pages.Held().size() * pages.UsableSize() * kReadsOfEachPage) {}

SalvagedRows TableSalvage::Salvage(std::string_view table) {
    SalvagedRows rows;
    const std::uint32_t root = RootOf(table);
    const int schemaUnreadable = _unreadable;
    if (root != 0) {
        Walk(root, 0, [&](const std::optional<Payload>& payload) {
            const auto columns = payload ? DecodeRecord(payload->bytes, payload->isWhole) : std::nullopt;
            if (payload && payload->isWhole && columns && IsKeyAndValue(*columns))
                rows.values.emplace(columns->at(0).text, columns->at(1).text);
            else if (columns && !columns->empty() && columns->front().isText)
                rows.lostKeys.insert(columns->front().text);
            else
                ++rows.unreadableEntries;
        });
    }
    rows.unreadablePages = _unreadable - schemaUnreadable;
    if (root == 0 || rows.unreadablePages > 0)
        ReadPagesLeftOut(rows);
    std::erase_if(rows.lostKeys, [&](const std::string& key) { return rows.values.contains(key); });
    return rows;
}

/// The schema is itself a table, rooted on the first page.
std::uint32_t TableSalvage::RootOf(std::string_view table) {
    std::uint32_t root = 0;
    Walk(1, 0, [&](const std::optional<Payload>& payload) {
        const auto columns = payload ? DecodeRecord(payload->bytes, payload->isWhole) : std::nullopt;
        if (payload && payload->isWhole && columns && columns->size() == kSchemaColumns &&
            columns->at(0).text == "table" && columns->at(1).text == table && columns->at(3).integer > 1)
            root = static_cast<std::uint32_t>(columns->at(3).integer);
    });
    return root;
}

void TableSalvage::Walk(std::uint32_t number, int depth, const CellHandler& onCell) {
    const Bytes page = _pages.Page(number);
    if (depth > kDeepestTree || page.empty() || !_reached.insert(number).second) {
        ++_unreadable;
        return;
    }
    const std::size_t headerOffset = number == 1 ? kFileHeaderSize : 0;
    const std::uint8_t kind = page[headerOffset];
    if (kind == kLeafTablePage) {
        ReadLeaf(page, headerOffset, onCell);
    } else if (kind == kInteriorTablePage) {
        const std::size_t cells = BigEndian(page, headerOffset + 3, 2);
        const std::size_t pointers = headerOffset + kInteriorHeaderSize;
        for (std::size_t i = 0; i < cells && pointers + 2 * i + 2 <= _pages.UsableSize(); ++i) {
            const std::size_t cell = BigEndian(page, pointers + 2 * i, 2);
            if (cell + 4 <= _pages.UsableSize())
                Walk(BigEndian(page, cell, 4), depth + 1, onCell);
            else
                ++_unreadable;
        }
        Walk(BigEndian(page, headerOffset + 8, 4), depth + 1, onCell);
    } else {
        ++_unreadable;
    }
}

void TableSalvage::ReadLeaf(Bytes page, std::size_t headerOffset, const CellHandler& onCell) {
    const std::size_t cells = BigEndian(page, headerOffset + 3, 2);
    const std::size_t pointers = headerOffset + kLeafHeaderSize;
    for (std::size_t i = 0; i < cells && pointers + 2 * i + 2 <= _pages.UsableSize(); ++i) {
        const std::size_t cell = BigEndian(page, pointers + 2 * i, 2);
        onCell(cell < pointers + 2 * cells ? std::nullopt : ReadCell(page, cell));
    }
}

/// A cell holds as much of its record as fits on the page, and the rest in a chain of overflow pages.
std::optional<TableSalvage::Payload> TableSalvage::ReadCell(Bytes page, std::size_t offset) {
    const Bytes usable = page.first(_pages.UsableSize());
    const std::optional<std::uint64_t> length = ReadVarint(usable, offset);
    if (!length || !ReadVarint(usable, offset) || *length > std::uint64_t{_pages.Count()} * usable.size())
        return std::nullopt;

    const std::size_t usableSize = usable.size();
    const std::size_t local = LocalPartOf(*length, usableSize);
    if (offset + local > usableSize || !Spend(local))
        return std::nullopt;

    Payload payload;
    payload.bytes.assign(reinterpret_cast<const char*>(usable.data() + offset), local);
    payload.isWhole = local == *length;
    if (!payload.isWhole && offset + local + kPageLinkSize <= usableSize)
        ReadOverflow(BigEndian(usable, offset + local, kPageLinkSize), *length, payload);
    return payload;
}

void TableSalvage::ReadOverflow(std::uint32_t first, std::size_t length, Payload& payload) {
    std::set<std::uint32_t> seen;
    for (std::uint32_t number = first; payload.bytes.size() < length;) {
        const Bytes page = _pages.Page(number);
        if (page.empty() || !seen.insert(number).second)
            return;
        const std::size_t take =
            std::min<std::size_t>(length - payload.bytes.size(), _pages.UsableSize() - kPageLinkSize);
        if (!Spend(take))
            return;
        payload.bytes.append(reinterpret_cast<const char*>(page.data() + kPageLinkSize), take);
        number = BigEndian(page, 0, kPageLinkSize);
        if (number == 0 && payload.bytes.size() < length)
            return;
    }
    payload.isWhole = true;
}

bool TableSalvage::Spend(std::size_t bytes) {
    if (bytes > _bytesLeft)
        return false;
    _bytesLeft -= bytes;
    return true;
}

/// Once the tree is broken, its leaves that nothing leads to any more still hold their rows. Pages on the free list
/// hold old rows, and are skipped.
void TableSalvage::ReadPagesLeftOut(SalvagedRows& rows) {
    const std::set<std::uint32_t> freePages = FreePages();
    std::map<std::string, std::optional<std::string>, std::less<>> found;
    for (const std::uint32_t number : _pages.Held()) {
        const Bytes page = _pages.Page(number);
        if (number == 1 || page.empty() || page[0] != kLeafTablePage || _reached.contains(number) ||
            freePages.contains(number))
            continue;
        // Cells that cannot be read are not counted here, where stale pages hold any bytes.
        ReadLeaf(page, 0, [&](const std::optional<Payload>& payload) {
            const auto columns = payload ? DecodeRecord(payload->bytes, payload->isWhole) : std::nullopt;
            if (!payload || !payload->isWhole || !columns || !IsKeyAndValue(*columns)) {
                if (columns && !columns->empty() && columns->front().isText && columns->size() <= 2)
                    rows.lostKeys.insert(columns->front().text);
                return;
            }
            const auto [entry, isNew] = found.try_emplace(columns->at(0).text, columns->at(1).text);
            if (!isNew)
                entry->second.reset();
        });
    }
    for (auto& [key, value] : found) {
        if (value)
            rows.values.try_emplace(key, std::move(*value));
        else
            rows.lostKeys.insert(key);
    }
}

std::set<std::uint32_t> TableSalvage::FreePages() const {
    std::set<std::uint32_t> pages;
    for (std::uint32_t trunk = _pages.HeaderField(kFreeListOffset); trunk != 0 && pages.insert(trunk).second;) {
        const Bytes page = _pages.Page(trunk);
        if (page.empty())
            break;
        const std::size_t leaves = BigEndian(page, 4, 4);
        for (std::size_t i = 0; i < leaves && 8 + 4 * i + 4 <= _pages.UsableSize(); ++i)
            pages.insert(BigEndian(page, 8 + 4 * i, 4));
        trunk = BigEndian(page, 0, 4);
    }
    return pages;
}

} // namespace zolvane
