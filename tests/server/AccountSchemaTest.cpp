/*
 * Checks that account databases of earlier schema versions are brought to the newest one with
 * their data intact, and that databases of a newer version are refused. One group of tests hands a
 * frozen first-version script to a TestServer, then signs in and reads the version back from the
 * file. The other group calls SchemaMigrator directly on a scratch database with its own list of
 * migrations. WithVersion feeds both by adding a version number to the same tables.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "AccountSchema.h"
#include "AccountStore.h"
#include "Database.h"
#include "SchemaMigrator.h"
#include "SqlError.h"
#include "TestServer.h"

namespace tqv::server::test {
namespace {

// The first schema version with one account, frozen as that build left it.
std::string FirstVersionSql() {
    // Starts from the source folder, so the test does not depend on the directory it is run from.
    return tqv::test::ReadFile(std::filesystem::path(TQV_SOURCE_DIR) /
                               "tests/server/fixtures/accounts_v1.sql");
}

// Only the label changes: whatever the number, the tables and rows stay those of the first
// version. 0 is also what SQLite reports for a database that never set user_version.
std::string WithVersion(int version) {
    return FirstVersionSql() + "PRAGMA user_version = " + std::to_string(version) + ";";
}

// Opens its own connection, so the number comes from the file and not from the server's memory.
// The connection is closed on return.
int VersionOfFile(const std::filesystem::path& file) {
    Database db(file);
    return SchemaMigrator::VersionOf(db);
}

bool AccountsHaveColumn(Database& db, std::string_view column) {
    SqlStatement& statement = db.Prepare("SELECT 1 FROM pragma_table_info('accounts') WHERE name = ?1");
    statement.BindText(1, column);
    const bool found = statement.Step();
    statement.Reset();
    return found;
}

// Version 0 is a database left before versions were kept: the same tables without a version.
class FirstVersionDatabase : public ::testing::TestWithParam<int> {};

TEST_P(FirstVersionDatabase, AccountSignsInWithItsProgressAfterMigration) {
    TestServer server({.accountsSql = WithVersion(GetParam())});
    ASSERT_TRUE(server.Started()) << server.Error();
    EXPECT_EQ(VersionOfFile(server.AccountsFile()), AccountSchema::Version());

    const auto reply = server.Login("sign-in-v1");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->ReplyCode, ReplyCode::Success);
    ASSERT_TRUE(reply->PlayerSpec);
    EXPECT_EQ(reply->PlayerSpec->PlayerId, 7);
    EXPECT_EQ(reply->PlayerSpec->Name, "Player100007");
    EXPECT_EQ(reply->PlayerSpec->Level, 3);
    EXPECT_EQ(reply->PlayerSpec->Exp, 300);
    EXPECT_EQ(reply->PlayerSpec->LoginDays, 4);
    EXPECT_TRUE(reply->PlayerSpec->AgreedTerms);

    // A currency missing from the reply reads as 0 from the map and fails the comparison below
    // instead of crashing.
    std::map<CurrencyType, std::int64_t> currencies;
    for (const PlayerCurrencyDataRecord& record : *reply->PlayerCurrencyDataRecords) {
        currencies[record.CurrencyType] = record.Amount;
    }
    EXPECT_EQ(currencies[CurrencyType::Gold], 1234);
    EXPECT_EQ(currencies[CurrencyType::Diamond], 56);
    ASSERT_EQ(reply->PlayerGearDataRecords->size(), 1u);
    EXPECT_EQ(reply->PlayerGearDataRecords->front().DataId, 601);
    EXPECT_EQ(reply->PlayerGearDataRecords->front().Level, 4);
    ASSERT_TRUE(reply->PlayerGearEquipDataRecord);
    EXPECT_EQ(reply->PlayerGearEquipDataRecord->EquipInformations,
              (std::vector<std::pair<GearPartType, std::int64_t>>{{GearPartType::WP, 21}}));
    ASSERT_EQ(reply->PlayerClearFieldDataRecords->size(), 1u);
    EXPECT_EQ(reply->PlayerClearFieldDataRecords->front().BestMinutes, 2.5f);

    // A new account shows that the migrated tables can also be written to, not just read.
    const auto newcomer = server.Login("sign-in-new");
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(newcomer->ReplyCode, ReplyCode::Success);
}

INSTANTIATE_TEST_SUITE_P(AccountSchema, FirstVersionDatabase, ::testing::Values(0, 1));

TEST(AccountSchema, NewDatabaseStartsAtTheNewestVersion) {
    TestServer server;
    ASSERT_TRUE(server.Started()) << server.Error();
    EXPECT_EQ(VersionOfFile(server.AccountsFile()), AccountSchema::Version());
}

TEST(AccountSchema, DatabaseOfANewerBuildIsRefusedAndLeftAsItWas) {
    const int newer = AccountSchema::Version() + 1;
    TestServer server({.accountsSql = WithVersion(newer)});
    EXPECT_FALSE(server.Started());
    // The message has to name both the file and its version, so that an operator can tell which
    // database is too new.
    EXPECT_NE(server.Error().find("accounts.db"), std::string::npos) << server.Error();
    EXPECT_NE(server.Error().find("schema version " + std::to_string(newer) + ", newer than"),
              std::string::npos)
        << server.Error();
    // The refusal must not relabel the file, or the newer build could no longer trust the number.
    EXPECT_EQ(VersionOfFile(server.AccountsFile()), newer);
}

class SchemaMigration : public ::testing::Test {
protected:
    void SetUp() override { db.Execute(WithVersion(1).c_str()); }

    ScratchFolder folder{"schema_migration"};
    // Declared after the folder it lies in, so the connection is closed before the folder is
    // destroyed.
    Database db{folder.Path() / "accounts.db"};
};

TEST_F(SchemaMigration, AddedColumnReachesTheRowsOfAnEarlierVersion) {
    // The place in the list is the version: entry 0 leads to version 1 and entry 1 to version 2.
    // The database is at 1, so only the second entry runs, but the first has to stay in the list
    // to keep the count right.
    const std::array<const char*, 2> migrations = {
        AccountSchema::Migrations()[0], "ALTER TABLE accounts ADD COLUMN title TEXT NOT NULL DEFAULT 'none'"};
    SchemaMigrator::Migrate(db, migrations);
    EXPECT_EQ(SchemaMigrator::VersionOf(db), 2);
    SqlStatement& title = db.Prepare("SELECT title FROM accounts WHERE id = 7");
    ASSERT_TRUE(title.Step());
    EXPECT_EQ(title.Text(0), "none");
    title.Reset();
    const std::optional<AccountRecord> account = AccountStore(db).FindByHashId("sign-in-v1");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->name, "Player100007");

    // A database already at the newest version is left alone.
    EXPECT_NO_THROW(SchemaMigrator::Migrate(db, migrations));
    EXPECT_EQ(SchemaMigrator::VersionOf(db), 2);
}

TEST_F(SchemaMigration, FailingMigrationLeavesTheDatabaseAsItWas) {
    // The first statement of the second entry succeeds and the next one fails on a missing table.
    // The column already added has to be taken back, which needs the whole entry to run as one
    // unit.
    const std::array<const char*, 2> migrations = {
        AccountSchema::Migrations()[0],
        "ALTER TABLE accounts ADD COLUMN title TEXT; UPDATE no_such_table SET x = 1"};
    EXPECT_THROW(SchemaMigrator::Migrate(db, migrations), SqlError);
    EXPECT_EQ(SchemaMigrator::VersionOf(db), 1);
    EXPECT_FALSE(AccountsHaveColumn(db, "title"));
    EXPECT_TRUE(AccountStore(db).FindByHashId("sign-in-v1"));
}

}  // namespace
}  // namespace tqv::server::test
