/*
 * Builds a grid of wall cells, carves one random passage through it and lays a pooled block on
 * each cell left closed. All of it happens inside the activation, without a wave routine. The
 * carving fixes the grid size that the index arithmetic and the laying rely on, so it has to
 * succeed first. Without a living target nothing is built and the previous grid stays readable.
 */
#include "skills/mob/SinglePlayMobSkillMaze.h"

#include <cmath>

#include "framework/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace tqv {

// Cells outside the grid count as wall. With 20 rows, cell (2, 3) is at index 43.
bool SinglePlayMobSkillMaze::IsOpen(int column, int row) const {
    if (column < 0 || column >= width_ || row < 0 || row >= height_)
        return false;
    return maze[static_cast<std::size_t>(column * height_ + row)];
}

void SinglePlayMobSkillMaze::MakeMaze() {
    if (!LivingTarget())
        return;
    if (Carve())
        LayWall();
}

bool SinglePlayMobSkillMaze::Carve() {
    const float columns = std::ceil(static_cast<float>(maxX - minX) / scale);
    const float rows = std::ceil(static_cast<float>(maxY - minY) / scale);
    // The range is tested before the cast to int because a zero scale gives infinity or NaN here.
    // The defaults give ceil(27 / 1.5) = 18 columns and ceil(30 / 1.5) = 20 rows.
    width_ = std::isfinite(columns) && columns > 0 && columns <= kMaxCells ? static_cast<int>(columns) : 0;
    height_ = std::isfinite(rows) && rows > 0 && rows <= kMaxCells ? static_cast<int>(rows) : 0;
    if (width_ == 0 || height_ == 0 || static_cast<float>(width_) * static_cast<float>(height_) > kMaxCells) {
        Log::Error("maze without cells or with too many", gameObject().Name(), columns, rows);
        width_ = 0;
        height_ = 0;
        maze.clear();
        return false;
    }
    maze.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), false);
    auto open = [this](int x, int y) { maze[static_cast<std::size_t>(x * height_ + y)] = true; };
    platform::Random& random = platform::Random::Engine();
    // The passage keeps off the last column; a single column is the passage itself.
    int x = width_ >= 2 ? random.Range(0, width_ - 1) : 0;
    int y = height_ - 1;
    open(x, y);
    while (y > 0) {
        int candidates[3][2];
        int n = 0;
        // Sideways steps enter closed cells only, so the walk cannot go back and forth in a row
        // and must go down in the end.
        if (x > 0 && !IsOpen(x - 1, y)) {
            candidates[n][0] = x - 1;
            candidates[n++][1] = y;
        }
        // The step down is always offered, so n is at least 1 and the pick below has something to
        // choose from.
        candidates[n][0] = x;
        candidates[n++][1] = y - 1;
        if (x < width_ - 2 && !IsOpen(x + 1, y)) {
            candidates[n][0] = x + 1;
            candidates[n++][1] = y;
        }
        const int pick = random.Range(0, n);
        x = candidates[pick][0];
        y = candidates[pick][1];
        open(x, y);
    }
    return true;
}

void SinglePlayMobSkillMaze::LayWall() {
    for (int i = 0; i < width_; ++i) {
        for (int j = 0; j < height_; ++j) {
            if (IsOpen(i, j))
                continue;
            SinglePlayMobMaze* block = Take();
            // Stops laying at the first block that cannot be had; those already laid stay.
            if (!block)
                return;
            block->transform().SetLocalScale({scale, scale, scale});
            // Row 0, where the passage ends, lies at maxY and higher rows lie farther out. With
            // the defaults, block (2, 3) stands at x = -10, z = 19.5.
            block->transform().SetPosition({static_cast<float>(minX) + scale * static_cast<float>(i), 0.51f,
                                            static_cast<float>(maxY) + scale * static_cast<float>(j)});
            block->Init(this, speed, duration);
            AddLive(block);
        }
    }
}

}  // namespace tqv
