#pragma once

#include "board/model/BoardData.h"
#include "board/random/Chance.h"

#include <vector>

namespace zolvane {

/// The shuffle of the harder difficulties. It fills the board wave by wave, in the order the cells come free, and
/// gives each wave one tile of every kind before any kind repeats, so that triples lie spread over several waves.
class LayerSplitter {
public:
    /// The seed modulo this picks the palette rule: how one wave's kinds steer the next wave's.
    static constexpr int kPaletteRules = 4;

    /// Gives every tile on the board a new one of the board's cells. A negative seed shuffles unseeded.
    static void LayerSplittingBoardShuffling(BoardData& board, int seed);

private:
    /// The tiles of one match key.
    struct Kind {
        TileList tiles;
        /// How many of them, from the front, have their new cell.
        size_t placed = 0;
        bool inPalette = false;
    };

    LayerSplitter(const BoardData& board, int seed);

    void FillLayer(std::vector<Vec3Int> cells);
    std::vector<Kind*> Candidates();
    void SetPalette(std::vector<Kind*> placed);

    Chance _chance;
    /// Prefer the kinds outside the palette, rather than those in it.
    bool _avoidSimilar;
    /// Only a random half of a wave makes the palette.
    bool _halve;
    std::vector<Kind> _kinds;
};

} // namespace zolvane
