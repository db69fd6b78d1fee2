// Which contents the account-level and chapter look-ups open: a condition a content does not open by
// never opens it, and a content without any condition is open from the start.
#include <gtest/gtest.h>

#include "data/ClientDataByteReader.h"
#include "support/TestTables.h"

namespace tqv {
namespace {

using test::BuildFrom;
using test::ContentUnlockRow;
using test::Table;

// Reduces the rows to their content names in the order the look-up returned them, so the
// comparisons below check the order as well as the membership.
std::vector<std::string> Names(const std::vector<const ContentUnlockData*>& rows) {
    std::vector<std::string> names;
    for (const ContentUnlockData* row : rows) {
        names.emplace_back(EnumName(row->ContentType));
    }
    return names;
}

TEST(ContentUnlockLevel, LevelOpensOnlyContentsOfThatLevelOrBelow) {
    const int never = kContentUnlockNeverReached;
    // In these rows the third argument is the account level and the fourth the chapter. Evolve can
    // open only by level 3 or above, Shop only by chapter 1 or above, and Inventory, with 0 for
    // both, appears in both look-ups.
    auto built = BuildFrom(
        {{"ContentUnlockData", Table("ContentUnlockData", {
                                                              ContentUnlockRow(1, "Evolve", 3, never),
                                                              ContentUnlockRow(2, "Shop", never, 1),
                                                              ContentUnlockRow(3, "Inventory", 0, 0),
                                                          })}});
    ASSERT_TRUE(built.root) << built.error;
    const ContentUnlockDataManager& unlocks = built.root->ContentUnlock();
    struct Case {
        int level;
        std::vector<std::string> open;
    } cases[] = {
        {1, {"Inventory"}},
        {2, {"Inventory"}},
        {3, {"Evolve", "Inventory"}},
        {30, {"Evolve", "Inventory"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(unlocks.GetAllByAccountLevel(c.level)), c.open) << "level " << c.level;
    }
    // Chapter 0 already satisfies Inventory's 0 but not Shop's 1. At chapter 1 Shop comes first
    // because matches keep the order of the table rows.
    EXPECT_EQ(Names(unlocks.GetAllByChapter(0)), (std::vector<std::string>{"Inventory"}));
    EXPECT_EQ(Names(unlocks.GetAllByChapter(1)), (std::vector<std::string>{"Shop", "Inventory"}));
}

TEST(ContentUnlockLevel, ShippedContentsOpenOnlyByTheirOwnCondition) {
    auto built = DataManager::Build(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                    std::make_shared<ClientDataByteReader>());
    ASSERT_TRUE(built.root) << built.error;
    const ContentUnlockDataManager& unlocks = built.root->ContentUnlock();
    using Contents = std::vector<std::string>;
    // These lists are exact, order included, so a change to the unlock conditions in the content
    // tables has to be matched here.
    EXPECT_EQ(Names(unlocks.GetAllByAccountLevel(1)), (Contents{"NewbieAttendance"}));
    EXPECT_EQ(Names(unlocks.GetAllByAccountLevel(3)),
              (Contents{"Evolve", "NewbieWeeklyQuest", "NewbieAttendance", "QuestAchievement"}));
    EXPECT_EQ(Names(unlocks.GetAllByChapter(1)), (Contents{"Shop", "Patrol"}));
    EXPECT_EQ(Names(unlocks.GetAllByPlayChapter(1)), (Contents{"Inventory"}));
    // With an empty list of ids the evolve look-up returns no rows, rather than treating the empty
    // list as no filter.
    EXPECT_TRUE(unlocks.GetAllEvolve(std::vector<int>{}).empty());
}

}  // namespace
}  // namespace tqv
