/*
 * Pins down how ObjectPool grows, hands out, takes back and drops its entries. Counter builds each
 * pool with a factory that numbers the objects as they are made and a second callback that records
 * the disposed ones, so an expected value shows which entry was picked and whether it was new. A
 * table of cases covers hand-outs and growth; the tests after it cover release, clearing, trimming
 * and the time stamp.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/ObjectPool.h"
#include "platform/EngineLog.h"
#include "platform/WallClock.h"
#include "support/ScopedGlobals.h"

namespace tqv::test {
namespace {

using IntPool = ObjectPool<int>;

// Objects are the numbers 1, 2, 3 ... in the order they are made.
struct Counter {
    int made = 0;
    std::vector<int> disposed;
    // Both callbacks capture this, so the Counter has to outlive its pool. The tests declare the
    // counter first, which makes the pool go first at the end of the scope.
    IntPool Pool(int chunkSize, bool autoScaling) {
        return IntPool([this] { return ++made; }, [this](int& object) { disposed.push_back(object); },
                       chunkSize, autoScaling);
    }
};

struct HandOutCase {
    const char* name;
    int chunkSize;
    bool autoScaling;
    int handedOutBefore;  // single hand-outs before the asked one
    int asked;
    // No value means that the hand-out fails; count and allocated are then what the pool held
    // before it.
    std::optional<std::vector<int>> expected;
    int count;
    int allocated;
};

class ObjectPoolHandOutTest : public ::testing::TestWithParam<HandOutCase> {};

TEST_P(ObjectPoolHandOutTest, HandsOutTheFirstFreeEntriesAndGrowsByWholeChunks) {
    const HandOutCase& c = GetParam();
    Counter counter;
    IntPool pool = counter.Pool(c.chunkSize, c.autoScaling);
    for (int i = 0; i < c.handedOutBefore; ++i)
        ASSERT_TRUE(pool.GetObject());
    // Capturing starts after the preparing hand-outs, so the log check below judges only the asked
    // one.
    platform::LogCapture log;
    EXPECT_EQ(pool.GetObjects(c.asked), c.expected);
    EXPECT_EQ(pool.Count(), c.count);
    EXPECT_EQ(pool.AllocatedCount(), c.allocated);
    EXPECT_EQ(log.Lines().empty(), c.expected.has_value()) << "a failure is logged";
}

// ManyAtOnce: a chunk of 2 with 1 handed out leaves 1 free, so asking for 4 needs 3 more and grows
// by two whole chunks. That gives 2 + 4 = 6 entries, of which 1 + 4 = 5 are allocated.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectPoolHandOutTest,
    ::testing::Values(
        HandOutCase{"FirstHandOutMakesOneChunk", 3, true, 0, 1, std::vector<int>{1}, 3, 1},
        HandOutCase{"ManyAtOnceGrowUntilEnoughAreFree", 2, true, 1, 4, std::vector<int>{2, 3, 4, 5}, 6, 5},
        HandOutCase{"FreeEntriesAreUsedBeforeGrowing", 4, true, 1, 3, std::vector<int>{2, 3, 4}, 4, 4},
        HandOutCase{"NoGrowthAndNoRoomFails", 4, false, 0, 1, std::nullopt, 0, 0},
        HandOutCase{"ZeroAskedFails", 2, true, 0, 0, std::nullopt, 0, 0},
        HandOutCase{"NegativeAskedFails", 2, true, 0, -1, std::nullopt, 0, 0},
        HandOutCase{"ChunkSizeBelowOneCountsAsOne", 0, true, 2, 1, std::vector<int>{3}, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectPoolTest, AReleasedEntryIsHandedOutAgainFirstInListOrder) {
    Counter counter;
    IntPool pool = counter.Pool(3, true);
    ASSERT_EQ(pool.GetObjects(3), (std::vector<int>{1, 2, 3}));
    // Released as 3, 2 but handed out as 2, 3: the place in the list decides, not the order of
    // release.
    EXPECT_TRUE(pool.ReleaseObjects(std::vector<int>{3, 2}));
    EXPECT_EQ(pool.AllocatedCount(), 1);
    EXPECT_EQ(pool.GetObject(), 2);
    EXPECT_EQ(pool.GetObject(), 3);
    EXPECT_EQ(counter.made, 3) << "nothing new was made";
}

TEST(ObjectPoolTest, ReleasingAnObjectThatIsNotHandedOutFailsAndChangesNothing) {
    Counter counter;
    IntPool pool = counter.Pool(2, true);
    ASSERT_EQ(pool.GetObject(), 1);
    platform::LogCapture log;
    EXPECT_FALSE(pool.ReleaseObjects(std::vector<int>{1, 7})) << "7 was never made";
    EXPECT_EQ(pool.AllocatedCount(), 1) << "1 is not released either";
    EXPECT_FALSE(pool.ReleaseObjects(std::vector<int>{2})) << "made but never handed out";
    EXPECT_TRUE(pool.ReleaseObjects(std::vector<int>{1}));
    EXPECT_FALSE(pool.ReleaseObjects(std::vector<int>{1})) << "a second release";
    EXPECT_EQ(pool.AllocatedCount(), 0);
    EXPECT_TRUE(log.ContainsError("ObjectPool: released an object that it has not handed out"));
}

TEST(ObjectPoolTest, ClearDisposesOfEveryObjectAndTheNextHandOutStartsAFreshChunk) {
    Counter counter;
    IntPool pool = counter.Pool(2, true);
    ASSERT_TRUE(pool.GetObjects(3));
    // Three objects out of chunks of 2 made four, and the free fourth is disposed of too. The next
    // object is 5 because the counter, not the pool, does the numbering.
    pool.Clear();
    EXPECT_EQ(counter.disposed, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.GetObject(), 5);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.AllocatedCount(), 1);
}

TEST(ObjectPoolTest, TrimExcessDropsTheFreeEntriesWithoutDisposingOfThem) {
    Counter counter;
    IntPool pool = counter.Pool(4, true);
    ASSERT_TRUE(pool.GetObjects(2));
    // Drops the free 3 and 4. The entries still handed out stay known to the pool, so 2 can be
    // released and reused afterwards.
    pool.TrimExcess();
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_TRUE(counter.disposed.empty());
    EXPECT_TRUE(pool.ReleaseObjects(std::vector<int>{2}));
    EXPECT_EQ(pool.GetObject(), 2);
}

TEST(ObjectPoolTest, AHandOutIsStampedWithTheLocalTime) {
    using namespace std::chrono;
    const auto utc = sys_days(year(2024) / May / 1) + hours(12);
    const ScopedWallClock clockInstalled(std::make_shared<platform::FixedWallClock>(utc, hours(9)));
    Counter counter;
    IntPool pool = counter.Pool(2, true);
    ASSERT_TRUE(pool.GetObject());
    EXPECT_EQ(pool.Objects()[0].LatestTime, utc + hours(9));
    EXPECT_TRUE(pool.Objects()[0].Allocated);
    EXPECT_FALSE(pool.Objects()[1].Allocated);
}

}  // namespace
}  // namespace tqv::test
