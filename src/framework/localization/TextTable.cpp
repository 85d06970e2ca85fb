/*
 * Takes one line after another off the front of the content and collects keys and texts in a map,
 * where the first text for a key wins.
 */
#include "framework/localization/TextTable.h"

#include "engine/core/Log.h"

namespace zolvane {

namespace {

constexpr Logger kTableLog{"Localization"};

std::string_view TakeLine(std::string_view& content) {
    std::string_view line = content.substr(0, content.find('\n'));
    // One more than the line, for its newline, but capped for a last line that has none.
    content.remove_prefix(std::min(line.size() + 1, content.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

TextTable ParseTextTable(std::string_view content, std::string_view name) {
    TextTable table;
    for (int number = 1; !content.empty(); ++number) {
        const std::string_view line = TakeLine(content);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            kTableLog.Error("{}:{}: no tab between key and text", name, number);
            continue;
        }
        const std::string_view text = line.substr(tab + 1);
        const auto entry = table.emplace(line.substr(0, tab), text).first;
        // An existing entry is left alone by emplace, so an exact repeat passes in silence and
        // only a different text is logged.
        if (entry->second != text)
            kTableLog.Warning("{}:{}: {} has another text already", name, number, entry->first);
    }
    return table;
}

} // namespace zolvane
