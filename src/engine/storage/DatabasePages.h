#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace zolvane {

/// The pages of an SQLite file as its last commit left them: the main file, with the committed frames of its
/// write-ahead log laid over it. Made for files that SQLite refuses, so it trusts nothing it reads, and it writes
/// nothing.
class DatabasePages {
public:
    using Bytes = std::span<const std::uint8_t>;

    DatabasePages(const std::filesystem::path& file, const std::filesystem::path& log);
    /// The same from the files' bytes.
    DatabasePages(std::string file, const std::string& log);

    /// Numbered from 1. Empty for a page that neither file holds.
    Bytes Page(std::uint32_t number) const;
    std::uint32_t Count() const { return _count; }
    /// The numbers of the pages that either file holds, in order. A log may claim billions of pages and hold a few,
    /// so a walk over every page goes through these rather than counting up to `Count`.
    std::vector<std::uint32_t> Held() const;
    /// Bytes of a page that hold content; the rest is reserved.
    std::uint32_t UsableSize() const { return _usableSize; }
    /// The file header's 32-bit number at that offset of page 1, or 0 when page 1 holds no header.
    std::uint32_t HeaderField(std::size_t offset) const;

private:
    void ReadLog(const std::string& log);
    void ReadHeader();

    std::string _main;
    std::map<std::uint32_t, std::string> _logged;
    std::uint32_t _pageSize = 0;
    std::uint32_t _usableSize = 0;
    std::uint32_t _count = 0;
    bool _hasHeader = false;
};

} // namespace zolvane
