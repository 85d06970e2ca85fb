#pragma once

#include "../BoardTest.h"
#include "engine/assets/Assets.h"

namespace zolvane {

/// A fixture with a library of its own: bucket 12 is plain, and the ice of buckets 500 and 700 covers every tile that
/// it can. Its records are the shipped ones until a test replaces them.
class SmallLibraryTest : public BoardTest {
protected:
    /// Nine tiles side by side: every deal of them is won.
    static constexpr std::string_view kFlatCells = "||0;2;4;200;202;204;400;402;404";

    SmallLibraryTest() {
        std::filesystem::copy(Assets().PathOf("config/daily_challenge.json").parent_path(), _folder.Path() / "config");
        Write("levels/buckets.json", R"([{"Id": 12, "GridSize": {"x": 3, "y": 3}},
            {"Id": 500, "GridSize": {"x": 3, "y": 3}, "FrozenTiles": 9},
            {"Id": 700, "GridSize": {"x": 3, "y": 3}, "FrozenTiles": 9}])");
        for (const std::string file : {"specific", "regular/3x3", "frozen/3x3", "adventure_frozen/3x3"})
            Write("levels/" + file + ".txt", "");
    }

    static std::string FlatLine(const std::string& idAndSeeds) { return idAndSeeds + std::string(kFlatCells); }

    void Write(const std::string& address, const std::string& text) const {
        std::filesystem::create_directories((_folder.Path() / address).parent_path());
        WriteFile(_folder.Path() / address, text);
    }

    Assets SmallAssets() const { return Assets(_folder.Path()); }

private:
    TempDir _folder;
};

} // namespace zolvane
