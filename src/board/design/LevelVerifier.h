#pragma once

#include "board/config/TilesCollectionsDefinition.h"
#include "board/config/TilesSchemes.h"
#include "board/design/ServedLevels.h"

#include <string>
#include <vector>

namespace zolvane {

/// Finds what is wrong with a library and the default records that serve it. Each problem is one line of text.
class LevelVerifier {
public:
    /// More would make the faces too small on a phone.
    static constexpr int kMaxWidth = 7;

    /// Throws `AssetError` or `RecordError` if a record cannot be read.
    explicit LevelVerifier(const Assets& assets);

    const std::vector<ServedLevels::Pairing>& Pairings() const { return _served.Pairings(); }

    /// The records' references, and the shape of every line, served or not.
    std::vector<std::string> CheckLibrary() const;
    /// That it has a seed and can be won by legal taps. An adventure is also started `starts` times, to see that it
    /// gets objective tiles: without any it would be won before it began.
    std::vector<std::string> CheckPairing(const ServedLevels::Pairing& pairing, int starts);

private:
    bool CanWin(const LevelData& level);
    bool AlwaysHasObjective(LevelData level, const ServedLevels::ProgressionData& entry, int starts) const;

    LevelLibrary _library;
    ServedLevels _served;
    TilesSchemes _schemes;
    TilesCollectionsDefinition _collections;
    EffectTilesParameters _effectParameters;
    /// Most objectives share their boards. By level id, difficulty and seed.
    std::set<std::tuple<std::string, LevelDifficulty, int>> _wonAdventures;
};

} // namespace zolvane
