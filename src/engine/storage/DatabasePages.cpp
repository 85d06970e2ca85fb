/*
 * Rebuilds the pages of an SQLite file in memory from the bytes of the main file and its
 * write-ahead log, without calling SQLite. The log is read first: a valid log header settles the
 * page size, and its last commit the page count. The main file's header then fills in only what
 * the log left at zero. Lookups prefer a logged page to the main file's copy, and the bytes they
 * return belong to this object, so they last no longer than it does.
 */
#include "engine/storage/DatabasePages.h"

#include "engine/storage/ByteOrder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace zolvane {

namespace {
constexpr std::string_view kHeaderText{"SQLite format 3\0", 16};
constexpr std::size_t kPageSizeOffset = 16;
constexpr std::size_t kReservedOffset = 20;
constexpr std::uint32_t kDefaultPageSize = 4096;
constexpr std::uint32_t kSmallestPageSize = 512;
constexpr std::uint32_t kLargestPageSize = 65536;

constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;

// A file that cannot be opened yields an empty string, so a missing log fails the size check in
// `ReadLog` and counts as no log.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t offset) {
    return BigEndian(bytes, offset, 4);
}

std::uint32_t LittleEndian32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

// A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
// not.
bool IsPageSize(std::uint32_t size) {
    return size >= kSmallestPageSize && size <= kLargestPageSize && (size & (size - 1)) == 0;
}

/// The log's running checksum, which covers every frame since its header, so that a torn or stale frame ends it.
class LogChecksum {
public:
    explicit LogChecksum(bool isBigEndian) : _isBigEndian(isBigEndian) {}

    // Takes the bytes as pairs of words, and the sums wrap at 32 bits. From zero, the words 1 and
    // 2 give the sums 1 and 3; then 3 and 4 give 7 and 14.
    void Add(std::string_view bytes) {
        for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
            _sums[0] += Word(bytes, i) + _sums[1];
            _sums[1] += Word(bytes, i + 4) + _sums[0];
        }
    }
    // The stored sums are big-endian whatever the byte order of the words that were summed.
    bool Matches(std::string_view bytes, std::size_t offset) const {
        return _sums[0] == BigEndian32(bytes, offset) && _sums[1] == BigEndian32(bytes, offset + 4);
    }

private:
    std::uint32_t Word(std::string_view bytes, std::size_t offset) const {
        return _isBigEndian ? BigEndian32(bytes, offset) : LittleEndian32(bytes, offset);
    }

    bool _isBigEndian;
    std::array<std::uint32_t, 2> _sums{};
};
} // namespace

DatabasePages::DatabasePages(const std::filesystem::path& file, const std::filesystem::path& log)
    : DatabasePages(ReadWhole(file), ReadWhole(log)) {}

DatabasePages::DatabasePages(std::string file, const std::string& log) : _main(std::move(file)) {
    ReadLog(log);
    ReadHeader();
}

DatabasePages::Bytes DatabasePages::Page(std::uint32_t number) const {
    if (number == 0 || number > _count)
        return {};
    if (const auto logged = _logged.find(number); logged != _logged.end())
        return AsBytes(logged->second);
    const std::size_t offset = std::size_t{number - 1} * _pageSize;
    if (offset + _pageSize > _main.size())
        return {};
    return AsBytes(std::string_view(_main).substr(offset, _pageSize));
}

std::vector<std::uint32_t> DatabasePages::Held() const {
    std::vector<std::uint32_t> numbers;
    // A page cut off at the end of the main file does not count. With 10 whole pages there, a
    // count of 12 and pages 3 and 12 in the log, the result is 1 to 10 and then 12.
    const auto inMain = static_cast<std::uint32_t>(std::min<std::size_t>(_count, _main.size() / _pageSize));
    for (std::uint32_t number = 1; number <= inMain; ++number)
        numbers.push_back(number);
    for (const auto& [number, content] : _logged)
        if (number > inMain && number <= _count)
            numbers.push_back(number);
    return numbers;
}

std::uint32_t DatabasePages::HeaderField(std::size_t offset) const {
    const Bytes first = Page(1);
    if (!_hasHeader || offset + 4 > first.size())
        return 0;
    return BigEndian(first, offset, 4);
}

/// Takes the frames up to the last commit whose checksums hold, as SQLite itself would.
void DatabasePages::ReadLog(const std::string& log) {
    if (log.size() < kLogHeaderSize || (BigEndian32(log, 0) & ~1u) != kLogMagic || !IsPageSize(BigEndian32(log, 8)))
        return;
    LogChecksum checksum((BigEndian32(log, 0) & 1u) != 0);
    checksum.Add(std::string_view(log).substr(0, kLogHeaderSize - 8));
    if (!checksum.Matches(log, kLogHeaderSize - 8))
        return;

    _pageSize = BigEndian32(log, 8);
    // Each valid frame repeats the log header's salts. A frame with others is left over from an
    // earlier use of the log.
    const std::string_view salts = std::string_view(log).substr(16, 8);
    std::map<std::uint32_t, std::string> uncommitted;
    for (std::size_t frame = kLogHeaderSize; frame + kFrameHeaderSize + _pageSize <= log.size();
         frame += kFrameHeaderSize + _pageSize) {
        const std::string_view header = std::string_view(log).substr(frame, kFrameHeaderSize);
        const std::string_view page = std::string_view(log).substr(frame + kFrameHeaderSize, _pageSize);
        checksum.Add(header.substr(0, 8));
        checksum.Add(page);
        if (header.substr(8, 8) != salts || !checksum.Matches(header, 16) || BigEndian32(header, 0) == 0)
            break;
        uncommitted[BigEndian32(header, 0)] = page;
        // Only a commit frame has a number here: the database's size in pages. If frames for pages
        // 3, 5 and 2 carry 0, 7 and 0, pages 3 and 5 are taken with a count of 7, and page 2 is
        // dropped because its commit never came.
        if (const std::uint32_t pagesAfterCommit = BigEndian32(header, 4); pagesAfterCommit != 0) {
            for (auto& [number, content] : uncommitted)
                _logged[number] = std::move(content);
            uncommitted.clear();
            _count = pagesAfterCommit;
        }
    }
}

void DatabasePages::ReadHeader() {
    const auto logged = _logged.find(1);
    const std::string_view first = logged != _logged.end() ? std::string_view(logged->second) : std::string_view(_main);
    _hasHeader = first.size() >= kReservedOffset + 1 && first.substr(0, kHeaderText.size()) == kHeaderText;
    if (_pageSize == 0 && _hasHeader) {
        const std::uint32_t size = static_cast<std::uint8_t>(first[kPageSizeOffset]) << 8 |
                                   static_cast<std::uint8_t>(first[kPageSizeOffset + 1]);
        // 65536 does not fit into two bytes, so the header writes it as 1.
        _pageSize = size == 1 ? kLargestPageSize : size;
    }
    // This also keeps the divisions by the page size from dividing by zero.
    if (!IsPageSize(_pageSize))
        _pageSize = kDefaultPageSize;
    const std::uint32_t reserved = _hasHeader ? static_cast<std::uint8_t>(first[kReservedOffset]) : 0;
    // The reserve is capped so that at least 512 bytes stay usable: 4096 with 32 reserved gives
    // 4064, but 512 with 32 reserved stays 512.
    _usableSize = _pageSize - std::min(reserved, _pageSize - kSmallestPageSize);
    if (_count == 0)
        _count = static_cast<std::uint32_t>(_main.size() / _pageSize);
}

} // namespace zolvane
