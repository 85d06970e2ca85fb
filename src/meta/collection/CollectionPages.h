#pragma once

#include <array>
#include <functional>

namespace zolvane {

class UIState;

/// In the order of their tabs.
enum class CollectionPage { Daily, Wisdom, Adventures };

inline constexpr std::array kAllCollectionPages{CollectionPage::Daily, CollectionPage::Wisdom,
                                                CollectionPage::Adventures};

/// The pages of the collection. Each is a screen that belongs to the feature whose trophies it shows.
class CollectionPages {
public:
    /// Asked whenever a page opens. None is always.
    using Availability = std::function<bool()>;

    void Add(CollectionPage page, UIState& state, Availability isAvailable);
    bool IsAvailable(CollectionPage page) const;

    void OpenFirst() const;
    /// From another page, whose place in the history it takes: one step back leaves the collection.
    void TurnTo(CollectionPage page) const;

private:
    struct Entry {
        UIState* state = nullptr;
        Availability isAvailable;
    };

    const Entry& EntryOf(CollectionPage page) const { return _entries[static_cast<std::size_t>(page)]; }

    std::array<Entry, kAllCollectionPages.size()> _entries;
};

} // namespace zolvane
