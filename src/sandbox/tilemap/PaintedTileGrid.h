#pragma once
// The painted land layout: tile names on a 2D grid of cells.
//
// Its text file holds one painted tile per line, "x y name", the cell's two integers and the tile's
// name with its size code after the first "_" ("Land_0" 1x1, "Land_1" 2x2, "Land_2" 3x3); blank
// lines and lines starting with "#" are skipped:
//   # a 1x1 plot at (0, 0) and a 2x2 plot from (2, 0)
//   0 0 Land_0
//   2 0 Land_1
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace tqv {

class PaintedTileGrid {
public:
    struct CellLess {
        bool operator()(platform::Vector2Int a, platform::Vector2Int b) const {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        }
    };
    // The painted cells' box: min inclusive, max exclusive; both zero on an empty grid.
    struct Bounds {
        platform::Vector2Int min;
        platform::Vector2Int max;
    };

    // A bad line is logged with its number and skipped.
    static PaintedTileGrid Parse(std::string_view text);
    // None (logged) when the file cannot be read.
    static std::optional<PaintedTileGrid> Read(const std::filesystem::path& file);

    void SetTile(platform::Vector2Int cell, std::string name);
    // The name painted at the cell, or none.
    const std::string* GetTile(platform::Vector2Int cell) const;
    Bounds CellBounds() const;
    bool Empty() const { return tiles_.empty(); }

private:
    std::map<platform::Vector2Int, std::string, CellLess> tiles_;
};

}  // namespace tqv
