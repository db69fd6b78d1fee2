// The maze wall on the shipped block template: the cells of a random maze, where its blocks go,
// how far they scroll, and grids too small for a maze.
#include <algorithm>

#include "MobSkillFixture.h"
#include "platform/Random.h"
#include "skills/mob/SinglePlayMobSkillMaze.h"

namespace tqv::test {
namespace {

// Builds mazes through Active and compares the grid of open cells with the blocks made for the
// closed ones. One maze skill is reused throughout, and loops call ClearProc after each run so
// that the next count starts from no blocks. Scrolling and breaking are checked by running frames
// together with the skill's own Proc.
class MobMazeTest : public MobSkillFixture {
protected:
    void SetUp() override {
        MobSkillFixture::SetUp();
        mob_ = SpawnMob({0, 0, -6});
        mob_->Stun(1000);
        maze_ = TakeSkill<SinglePlayMobSkillMaze>("SinglePlayMobSkillMaze", mob_);
        ASSERT_NE(maze_, nullptr);
        // Blocks start at z = 15 or beyond and scroll only 5, so they never reach the character
        // here.
        player_->SetPosition({0, 0, -14});
    }

    int OpenCells() const {
        int open = 0;
        for (int i = 0; i < maze_->MazeWidth(); ++i)
            for (int j = 0; j < maze_->MazeHeight(); ++j)
                open += maze_->IsOpen(i, j) ? 1 : 0;
        return open;
    }

    Mob* mob_ = nullptr;
    SinglePlayMobSkillMaze* maze_ = nullptr;
};

TEST_F(MobMazeTest, DefaultMazeHasOnePassageAndALastColumnOfWall) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Random::Engine().Seed(seed);
        maze_->Active();
        ASSERT_EQ(maze_->MazeWidth(), 18);
        ASSERT_EQ(maze_->MazeHeight(), 20);
        // At least one open cell in each of the 20 rows; the loop below checks that no row is
        // without one.
        EXPECT_GE(OpenCells(), 20);
        for (int j = 0; j < 20; ++j) {
            EXPECT_FALSE(maze_->IsOpen(17, j)) << seed << " row " << j;
            int open = 0;
            for (int i = 0; i < 18; ++i)
                open += maze_->IsOpen(i, j) ? 1 : 0;
            EXPECT_GE(open, 1) << seed << " row " << j;
        }
        // Each closed cell gets exactly one block, so 360 cells less the open ones.
        EXPECT_EQ(maze_->Live().size(), static_cast<std::size_t>(18 * 20 - OpenCells()));
        maze_->ClearProc();
    }
}

TEST_F(MobMazeTest, BlocksStartBeyondTheFarBoundAndScrollTheirDurationLong) {
    maze_->Active();
    // Start values outside the field, so the first block replaces both.
    float nearest = 1e9f;
    float farthest = -1e9f;
    for (const SinglePlayMobMaze* block : maze_->Live()) {
        nearest = std::min(nearest, block->transform().Position().z);
        farthest = std::max(farthest, block->transform().Position().z);
    }
    EXPECT_FLOAT_EQ(nearest, 15);
    // The last of 20 rows lies 19 cells of 1.5 behind the first: 15 + 28.5 = 43.5.
    EXPECT_FLOAT_EQ(farthest, 43.5f);
    // Kept from before the run, because the live list no longer holds the block once the maze has
    // ended.
    const SinglePlayMobMaze* first = maze_->Live().front();
    const float start = first->transform().Position().z;
    for (int i = 0; i < static_cast<int>(12 / kFrame) && maze_->IsRunning(); ++i) {
        Frame();
        maze_->Proc();
    }
    EXPECT_FALSE(maze_->IsRunning());
    // At 0.5 a second, 5 units take 10 s, inside the 12 s limit of the loop. The tolerance is two
    // frames of travel.
    EXPECT_NEAR(start - first->transform().Position().z, 5, 2 * 0.5f * kFrame);
}

TEST_F(MobMazeTest, NarrowAndEmptyGridsNeverReadOutsideTheGrid) {
    struct Case {
        int minX, maxX, minY, maxY;
        float scale;
        int width, height, open;
    };
    // From -13 to 14 in cells of 1.5 makes 27 / 1.5 = 18 columns, and a span of 1 still makes one
    // cell. A cell size of 0.001 would ask for 27000 by 30000 cells, and such a grid is treated as
    // empty.
    const Case cases[] = {
        {-13, 14, 0, 1, 1.5f, 18, 1, 1},      // one row: one open cell
        {0, 1, -15, 15, 1.5f, 1, 20, 20},     // one column: the passage runs straight down
        {0, 0, -15, 15, 1.5f, 0, 0, 0},       // no columns
        {-13, 14, 5, 5, 1.5f, 0, 0, 0},       // no rows
        {-13, 14, -15, 15, 0, 0, 0, 0},       // no cell size
        {-13, 14, -15, 15, 0.001f, 0, 0, 0},  // more cells than a run can hold
    };
    for (const Case& c : cases) {
        maze_->minX = c.minX;
        maze_->maxX = c.maxX;
        maze_->minY = c.minY;
        maze_->maxY = c.maxY;
        maze_->scale = c.scale;
        maze_->Active();
        EXPECT_EQ(maze_->MazeWidth(), c.width);
        EXPECT_EQ(maze_->MazeHeight(), c.height);
        EXPECT_EQ(OpenCells(), c.open);
        // Also holds for the empty grids: 0 * 0 - 0 leaves no blocks.
        EXPECT_EQ(maze_->Live().size(), static_cast<std::size_t>(c.width * c.height - c.open));
        maze_->ClearProc();
    }
}

TEST_F(MobMazeTest, RunningIntoABlockCostsOneHitAndBreaksOnlyThatBlock) {
    maze_->Active();
    const std::size_t blocks = maze_->Live().size();
    const float hp = Hp();
    // Column 17 is wall in every maze, so a block is here whatever the random layout: -13 + 17 *
    // 1.5 = 12.5.
    player_->SetPosition({12.5f, 0, 15});
    Frames(3);
    // The contact happens during the frames; the skill then gets a step of its own before its list
    // is counted.
    maze_->Proc();
    EXPECT_FLOAT_EQ(hp - Hp(), maze_->damage);
    EXPECT_EQ(maze_->Live().size(), blocks - 1);
}

}  // namespace
}  // namespace tqv::test
