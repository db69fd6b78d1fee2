/*
 * Reads the painted layout from text into a map from cell to tile name. Read loads the whole file
 * and hands it to Parse, which stores each good line through SetTile.
 */
#include "sandbox/tilemap/PaintedTileGrid.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "framework/Log.h"

namespace tqv {

PaintedTileGrid PaintedTileGrid::Parse(std::string_view text) {
    PaintedTileGrid grid;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Read opens the file in binary mode, so lines ending in CR LF still carry the CR here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#')
            continue;
        std::istringstream fields(line);
        platform::Vector2Int cell;
        std::string name;
        std::string extra;
        // A fourth field makes the line bad, so a tile name cannot contain spaces.
        if (!(fields >> cell.x >> cell.y >> name) || (fields >> extra)) {
            Log::Error("[Tile] Error : painted grid line " + std::to_string(number) + " '" + line + "'");
            continue;
        }
        grid.SetTile(cell, std::move(name));
    }
    return grid;
}

std::optional<PaintedTileGrid> PaintedTileGrid::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("[Tile] Error : cannot read the painted grid " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// Painting a cell again replaces its name, so the last line for a cell wins.
void PaintedTileGrid::SetTile(platform::Vector2Int cell, std::string name) {
    tiles_[cell] = std::move(name);
}

const std::string* PaintedTileGrid::GetTile(platform::Vector2Int cell) const {
    const auto found = tiles_.find(cell);
    return found == tiles_.end() ? nullptr : &found->second;
}

PaintedTileGrid::Bounds PaintedTileGrid::CellBounds() const {
    if (tiles_.empty())
        return {};
    // Starts from a painted cell, not from zero, so a layout far from the origin does not stretch
    // to it.
    Bounds bounds{tiles_.begin()->first, tiles_.begin()->first};
    for (const auto& [cell, name] : tiles_) {
        bounds.min = {std::min(bounds.min.x, cell.x), std::min(bounds.min.y, cell.y)};
        bounds.max = {std::max(bounds.max.x, cell.x), std::max(bounds.max.y, cell.y)};
    }
    // Makes max exclusive: cells (0, 0) and (2, 0) give min (0, 0) and max (3, 1).
    bounds.max = {bounds.max.x + 1, bounds.max.y + 1};
    return bounds;
}

}  // namespace tqv
