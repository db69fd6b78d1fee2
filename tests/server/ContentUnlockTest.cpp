// The ContentUnlock flags the server grants by account level and chapter progress: in the login reply
// and in the reply of a run that opens contents.
#include <gtest/gtest.h>

#include "ContentUnlocks.h"
#include "TestServer.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/GameStart.h"
#include "support/TestTables.h"

namespace tqv::server::test {
namespace {

std::vector<std::string> Unlocked(const std::optional<std::vector<PlayerFlagDataRecord>>& flags) {
    std::vector<std::string> contents;
    for (const PlayerFlagDataRecord& flag : flags.value_or(std::vector<PlayerFlagDataRecord>{})) {
        if (flag.Type == PlayerFlagType::ContentUnlock) {
            contents.push_back(flag.Value);
        }
    }
    return contents;
}

TEST(ContentUnlockGrant, LevelGrantsContentsOfThatLevelOrBelow) {
    const int never = kContentUnlockNeverReached;
    auto built = tqv::test::BuildFrom(
        {{"ContentUnlockData",
          tqv::test::Table("ContentUnlockData", {
                                                    tqv::test::ContentUnlockRow(1, "Evolve", 3, never),
                                                    tqv::test::ContentUnlockRow(2, "Shop", never, never),
                                                    tqv::test::ContentUnlockRow(3, "Inventory", 0, never),
                                                })}});
    ASSERT_TRUE(built.root) << built.error;
    struct Case {
        int level;
        std::vector<std::string> granted;
    } cases[] = {
        {1, {"Inventory"}},
        {2, {"Inventory"}},
        {3, {"Evolve", "Inventory"}},
        {30, {"Evolve", "Inventory"}},
    };
    for (const Case& c : cases) {
        AccountRecord account;
        account.id = 42;
        account.level = c.level;
        const std::vector<PlayerFlagDataRecord> flags = ContentUnlocks::FlagsOf(*built.root, account);
        EXPECT_EQ(Unlocked(flags), c.granted) << "level " << c.level;
        for (const PlayerFlagDataRecord& flag : flags) {
            EXPECT_EQ(flag.PlayerId, 42);
            EXPECT_EQ(
                flag.Id,
                built.root->ContentUnlock().GetByContentType(*FindEnumByName<ContentType>(flag.Value))->Id);
        }
    }
}

TEST(ContentUnlockGrant, ClearingTheFirstChapterRaisesTheLevelAndGrantsItsContents) {
    TestServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    const auto login = server.Login("unlocker");
    ASSERT_TRUE(login);
    ASSERT_EQ(login->PlayerSpec->Level, 1);
    EXPECT_EQ(Unlocked(login->PlayerFlagDataRecords), (std::vector<std::string>{"NewbieAttendance"}))
        << "contents opened by a chapter or an evolve step are not open at level 1";
    const std::string token = login->PlayerSpec->GameApiJwtToken;

    RequestPackets::GameStart start;
    start.Chapter = 1;
    ASSERT_EQ(server.Send<ReplyPackets::GameStartResult>(start, token)->ReplyCode, ReplyCode::Success);
    RequestPackets::GameEnd end;
    end.Chapter = 1;
    end.IsClear = true;
    end.Minutes = 1000;
    const auto ended = server.Send<ReplyPackets::GameEndResult>(end, token);
    ASSERT_TRUE(ended);
    ASSERT_EQ(ended->Level, 2);
    // The run sends what it newly opened, by the clear, the time played and the level; the login
    // sends all that is held.
    const std::vector<std::string> opened{"Shop", "Inventory", "NewbieWeeklyQuest", "Patrol",
                                          "QuestAchievement"};
    EXPECT_EQ(Unlocked(ended->PlayerFlagDataRecords), opened);
    std::vector<std::string> held{"NewbieAttendance"};
    held.insert(held.end(), opened.begin(), opened.end());
    EXPECT_EQ(Unlocked(server.Login("unlocker")->PlayerFlagDataRecords), held);
}

}  // namespace
}  // namespace tqv::server::test
