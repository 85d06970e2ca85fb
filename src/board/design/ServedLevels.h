#pragma once

#include "board/design/Dealer.h"
#include "engine/assets/Assets.h"

#include <set>
#include <string>
#include <vector>

namespace zolvane {

/// Everything that the default records can put in front of a player: the progression, the daily challenge and the
/// adventures.
class ServedLevels {
public:
    using ProgressionData = LevelsProgressionData::ProgressionData;

    struct Pairing {
        std::string line;
        DealKind kind;
        /// The first entry that serves it. A daily level's is empty.
        ProgressionData entry;
    };

    /// Throws `AssetError` or `RecordError` if a record cannot be read.
    ServedLevels(const LevelLibrary& library, const Assets& assets);

    /// Each once, in the order of the records.
    const std::vector<Pairing>& Pairings() const { return _pairings; }
    bool Serves(const std::string& id, DealKind kind) const { return _served.contains({id, kind}); }
    /// What the records name and the library lacks.
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    void AddProgression(const LevelsProgressionData& progression, bool isAdventure);
    void AddEntry(const ProgressionData& entry, DealKind kind, const std::string& place);
    void AddLine(const std::string& line, const ProgressionData& entry, DealKind kind);

    const LevelLibrary& _library;
    std::vector<Pairing> _pairings;
    std::set<std::pair<std::string, DealKind>> _served;
    std::vector<std::string> _problems;
};

/// The shipped default of a configurable. Throws `AssetError` or `RecordError`.
template <typename Record>
Record ShippedRecord(const Assets& assets) {
    return FromJson<Record>(ReadDefaultConfig(assets, Record::kRemoteKey));
}

} // namespace zolvane
