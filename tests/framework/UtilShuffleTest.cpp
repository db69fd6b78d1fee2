#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <vector>

#include "framework/Util.h"
#include "platform/Random.h"

namespace tqv::test {
namespace {

// Answers each draw with its maximum less one and records the ranges asked for.
struct LastIndexRandom {
    int Next(int min, int max) {
        draws.push_back({min, max});
        return max - 1;
    }
    std::vector<std::pair<int, int>> draws;
};

TEST(UtilShuffleTest, EmptyAndSingleSources) {
    platform::Random random(1);
    EXPECT_TRUE(Util::Shuffle(std::vector<int>{}, random).ToVector().empty());
    EXPECT_EQ(Util::Shuffle(std::vector<int>{42}, random).ToVector(), std::vector<int>{42});
}

TEST(UtilShuffleTest, FollowsTheIncrementalFisherYatesDraws) {
    LastIndexRandom random;
    // temp = [a b c d]: j=3 gives d, temp[3]=a; j=3 gives a, temp[3]=b; j=3 gives b, temp[3]=c; then c.
    auto shuffled = Util::Shuffle(std::vector<char>{'a', 'b', 'c', 'd'}, random);
    EXPECT_EQ(shuffled.ToVector(), (std::vector<char>{'d', 'a', 'b', 'c'}));
    EXPECT_EQ(random.draws, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
}

TEST(UtilShuffleTest, EveryElementComesOutOnceAndEachWalkDrawsAgain) {
    platform::Random random(7);
    std::vector<int> source(20);
    std::iota(source.begin(), source.end(), 0);
    auto shuffled = Util::Shuffle(source, random);
    auto first = shuffled.ToVector();
    auto second = shuffled.ToVector();
    for (auto* walk : {&first, &second}) {
        auto sorted = *walk;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, source);
    }
    EXPECT_NE(first, second);
}

TEST(UtilShuffleTest, NothingIsDrawnUntilTheSequenceIsWalkedAndTheSourceIsReadThen) {
    LastIndexRandom random;
    std::vector<int> source{1, 2};
    auto shuffled = Util::Shuffle(std::views::all(source), random);
    EXPECT_TRUE(random.draws.empty());
    source.push_back(3);
    EXPECT_EQ(shuffled.ToVector().size(), 3u);
}

}  // namespace
}  // namespace tqv::test
