/*
 * Tests the heap-backed priority queue in ascending and descending order. Two helpers look at it
 * from different sides: one checks the parent-child order in the stored array, the other pops
 * everything to show the order callers get. Removal is tried at every index of several inputs,
 * because the repair after it depends on the position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/PriorityQueue.h"

namespace tqv {
namespace {

using Order = PRIORITY_SORT_TYPE;

// The parent of entry i is at (i - 1) / 2, so entries 5 and 6 both compare with entry 2. Equal
// neighbours pass. The root has no parent, so the loop starts at 1, and a queue of zero or one
// entry holds trivially.
bool HeapHolds(const PriorityQueue<int>& queue) {
    for (int child = 1; child < queue.Count(); ++child) {
        const int parent = (child - 1) / 2;
        const bool ordered = queue.SortType() == Order::ASCENDING ? queue[parent] <= queue[child]
                                                                  : queue[parent] >= queue[child];
        if (!ordered)
            return false;
    }
    return true;
}

// Empties the queue it is given. The loop must test Count, since Pop on an empty queue returns the
// default value and gives no sign of the end.
std::vector<int> Drain(PriorityQueue<int>& queue) {
    std::vector<int> popped;
    while (queue.Count() > 0)
        popped.push_back(queue.Pop());
    return popped;
}

TEST(PriorityQueueTest, PopsInEitherOrderAndGivesTheDefaultWhenEmpty) {
    PriorityQueue<int> ascending;
    PriorityQueue<int> descending(Order::DESCENDING);
    for (int v : {5, 1, 3}) {
        ascending.Add(v);
        descending.Add(v);
    }
    EXPECT_EQ(ascending.Peek(), 1);
    EXPECT_EQ(Drain(ascending), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Drain(descending), (std::vector<int>{5, 3, 1}));
    // Drain has emptied this queue, so both calls return int's default, 0.
    EXPECT_EQ(ascending.Pop(), 0);
    EXPECT_EQ(ascending.Peek(), 0);
}

// Removing from the middle moves the last entry into the hole; depending on the entry it must move
// up (it is smaller than the new parent) or down. Every index of several heaps, both orders.
TEST(PriorityQueueTest, RemoveAtKeepsTheHeapAtEveryIndex) {
    const std::vector<std::vector<int>> inputs = {
        {1, 10, 2, 11, 12, 3, 4},  // removing 11 or 12 pulls 4 up past 10
        {5, 1, 3},
        {7, 7, 7, 1, 7},
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        {1, 50, 2, 60, 70, 3, 4, 80, 90, 100, 110, 5},
    };
    for (Order order : {Order::ASCENDING, Order::DESCENDING}) {
        for (const auto& input : inputs) {
            for (size_t index = 0; index < input.size(); ++index) {
                PriorityQueue<int> queue(order);
                for (int v : input)
                    queue.Add(v);
                // A copy in storage order, not sorted order, so that position index names the very
                // entry RemoveAt has to take out.
                std::vector<int> expected(queue.begin(), queue.end());
                expected.erase(expected.begin() + static_cast<long>(index));

                ASSERT_TRUE(queue.RemoveAt(static_cast<int>(index)));
                EXPECT_TRUE(HeapHolds(queue)) << "index " << index;
                std::vector<int> left(queue.begin(), queue.end());
                // The repair may reorder the array, so both sides are sorted before comparing.
                // Repeated values still count, as in the input with four 7s.
                std::sort(left.begin(), left.end());
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(left, expected) << "index " << index;
            }
        }
    }
}

TEST(PriorityQueueTest, RemoveRefusesIndexesOutOfRangeAndMissingItems) {
    PriorityQueue<int> queue;
    for (int v : {4, 2, 6})
        queue.Add(v);
    EXPECT_FALSE(queue.RemoveAt(-1));
    // Three entries were added, so 2 is the last valid index.
    EXPECT_FALSE(queue.RemoveAt(3));
    EXPECT_FALSE(queue.Remove(9));
    EXPECT_TRUE(queue.Remove(2));
    EXPECT_FALSE(queue.Contains(2));
    EXPECT_EQ(Drain(queue), (std::vector<int>{4, 6}));
}

}  // namespace
}  // namespace tqv
