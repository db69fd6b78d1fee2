#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AccountSchema.h"
#include "TestServer.h"
#include "packets/JsonHelper.h"
#include "packets/records/PlayerFlagDataRecord.h"

namespace tqv::server::test {
namespace {

// The flag as a row of the records table, its body quoted for SQL.
std::string FlagRowSql(const PlayerFlagDataRecord& flag) {
    std::string body = JsonHelper::ToJson(flag);
    for (std::size_t at = body.find('\''); at != std::string::npos; at = body.find('\'', at + 2))
        body.insert(at, 1, '\'');
    return "INSERT INTO account_records (kind, id, account_id, body) VALUES ('PlayerFlagDataRecord', " +
           std::to_string(flag.Id) + ", " + std::to_string(flag.PlayerId) + ", '" + body + "');";
}

// The first version's account (id 7) taken to version 3, holding records of its own.
std::string ThirdVersionSql(const std::vector<PlayerFlagDataRecord>& flags) {
    std::string sql =
        tqv::test::ReadFile(std::filesystem::path(TQV_SOURCE_DIR) / "tests/server/fixtures/accounts_v1.sql");
    sql += AccountSchema::Migrations()[1];
    sql += AccountSchema::Migrations()[2];
    for (const PlayerFlagDataRecord& flag : flags)
        sql += FlagRowSql(flag);
    return sql + "PRAGMA user_version = 3;";
}

bool Holds(const std::vector<PlayerFlagDataRecord>& flags, const PlayerFlagDataRecord& flag) {
    return std::ranges::find(flags, flag) != flags.end();
}

// Records stored before they moved to the keyed table read back as they were, and new records of
// the kind are numbered after them.
TEST(RecordTableMigration, StoredRecordsReadBackAndNewOnesFollowThem) {
    const std::vector<PlayerFlagDataRecord> stored = {
        {.Id = 1, .PlayerId = 7, .Type = PlayerFlagType::Tutorial, .Value = "it's the first"},
        {.Id = 5, .PlayerId = 7, .Type = PlayerFlagType::Tutorial, .Value = "second"},
    };
    TestServer server({.accountsSql = ThirdVersionSql(stored)});
    ASSERT_TRUE(server.Started()) << server.Error();

    const auto reply = server.Login("sign-in-v1");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
    ASSERT_TRUE(reply->PlayerFlagDataRecords);
    const std::vector<PlayerFlagDataRecord>& flags = *reply->PlayerFlagDataRecords;
    for (const PlayerFlagDataRecord& flag : stored)
        EXPECT_TRUE(Holds(flags, flag)) << flag.Value;
    // The login grants the contents the account's level unlocks, under ids after the stored ones.
    ASSERT_GT(flags.size(), stored.size());
    for (const PlayerFlagDataRecord& flag : flags) {
        if (flag.Type == PlayerFlagType::ContentUnlock) {
            EXPECT_GT(flag.Id, 5) << flag.Value;
        }
    }

    const auto again = server.Login("sign-in-v1");
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->PlayerFlagDataRecords);
    EXPECT_EQ(again->PlayerFlagDataRecords->size(), flags.size());
}

}  // namespace
}  // namespace tqv::server::test
