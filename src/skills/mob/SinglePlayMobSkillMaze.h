#pragma once
// The boss's maze wall: on every activation a fresh random maze of blocks with one winding passage,
// laid just beyond the far edge of the play area and scrolled toward the character.
#include <vector>

#include "skills/mob/ListKeepingMobSkill.h"
#include "skills/mob/SinglePlayMobMaze.h"

namespace tqv {

class SinglePlayMobSkillMaze : public ListKeepingMobSkill<SinglePlayMobMaze> {
public:
    // A grid beyond this many cells is refused: it would lay more blocks than a run can hold.
    static constexpr float kMaxCells = 10000;

    SinglePlayMobSkillMaze() : ListKeepingMobSkill(SinglePlayMobMaze::kPoolKey, 1) {}

    void Active() override { MakeMaze(); }
    void RemoveMaze(SinglePlayMobMaze* block) { Remove(block); }

    // The last maze built: W columns by H rows, true where the passage runs.
    int MazeWidth() const { return width_; }
    int MazeHeight() const { return height_; }
    bool IsOpen(int column, int row) const;

    float speed = 0.5f;
    float duration = 10;
    int minX = -13;
    int maxX = 14;
    int minY = -15;
    int maxY = 15;
    float scale = 1.5f;

private:
    void MakeMaze();
    // Carves the passage from the far row to row 0; false (logged) for a grid without cells.
    bool Carve();
    void LayWall();

    int width_ = 0;
    int height_ = 0;
    // Column-major: cell (i, j) at i * height_ + j.
    std::vector<bool> maze;
};

}  // namespace tqv
