// The ContentUnlock flags the server grants by account level and chapter progress: in the login reply
// and in the reply of a run that opens contents.
#include <gtest/gtest.h>

#include "TestServer.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/GameStartResult.h"
#include "packets/RequestPackets/GameEnd.h"
#include "packets/RequestPackets/GameStart.h"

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
