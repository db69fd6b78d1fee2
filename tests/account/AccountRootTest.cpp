/*
 * Tests how the account applies whole server replies: a login, a second login over held data, a
 * game's end, and the period products that skip advertisements. Login() builds a reply from a few
 * keys and a round number, the account spreads its records over its components, and the tests read
 * them back by record id and by single fields. The account is reached through Instance(), so the
 * base fixture resets the client before the tables and the time are set. Expected numbers follow
 * from RootTables(), the keys and the round, so a change to those changes the expectations too.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AccountFixture.h"
#include "data/DataManager.h"
#include "data/SettingDataManager.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Builds the inside of one table row as text: the Id element first, then one element per field in
// the order given. A row 1 with CurrencyType Gold becomes an Id element holding 1 and a
// CurrencyType element holding Gold. Values go in unescaped, so they must not contain markup
// characters.
std::string Row(int id, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string row = "<Id>" + std::to_string(id) + "</Id>";
    for (const auto& [name, value] : fields)
        row += "<" + name + ">" + value + "</" + name + ">";
    return row;
}

// Cap 30, one point per 5 minutes; currencies 1 Gold, 2 Diamond, 3 ScrollWP; gacha pools 40, 41; period
// product 8 raises the cap by 5 and skips advertisements, 9 does neither.
std::map<std::string, std::string> RootTables() {
    std::vector<std::string> settings;
    // Walking the required names gives each of them a row, with 0 for those these tests don't
    // depend on, so a name added to that list needs no edit here.
    for (const auto name : SettingDataManager::kRequiredNames) {
        const int value = name == "MaxEnergy" ? 30 : name == "EnergyRecoveryMinutes" ? 5 : 0;
        settings.push_back("<Name>" + std::string(name) + "</Name><IntValue>" + std::to_string(value) +
                           "</IntValue>");
    }
    // Product 9 leaves out the cap and advertisement fields, so the tests also cover a row without
    // them. ScrollWP has row id 3 here, while the login's currency records take the enum's own
    // number, which is 5.
    return {
        {"SettingData", Table("SettingData", settings)},
        {"CurrencyData",
         Table("CurrencyData", {Row(1, {{"CurrencyType", "Gold"}}), Row(2, {{"CurrencyType", "Diamond"}}),
                                Row(3, {{"CurrencyType", "ScrollWP"}})})},
        {"GachaPoolData", Table("GachaPoolData", {Row(40, {}), Row(41, {})})},
        {"PeriodProductData",
         Table("PeriodProductData",
               {Row(8, {{"Duration", "7"}, {"MaxEnergyAddAmount", "5"}, {"AdSkip", "true"}}),
                Row(9, {{"Duration", "7"}})})},
    };
}

// One record of every kind under the given keys; `round` changes the values the server sends.
struct LoginRecords {
    std::vector<int> buddyDataIds;
    std::vector<std::int64_t> gearIds;
    std::vector<CurrencyType> currencies;
    std::vector<int> evolveDataIds;
    std::vector<int> gachaPoolIds;
    // Used as 1 for a first login and 2 for a second. Currency amounts are 100 times it, the
    // player's level is 3 plus it, and the clear and read flags turn true above 1.
    int round;
};

// Fills a successful reply. The same key gets the same record id in each round, so a second reply
// addresses the same records with new values. The record lists are optional: emplace() makes a
// list present even when its keys are empty, so empty keys send an empty list, not an absent one.
ReplyPackets::LoginResult Login(const LoginRecords& records, DateTime now) {
    const int round = records.round;
    ReplyPackets::LoginResult reply;
    reply.ReplyCode = ReplyCode::Success;
    PlayerSpec spec;
    spec.PlayerId = 77;
    spec.Name = "Rin" + std::to_string(round);
    spec.Level = 3 + round;
    spec.Energy = 29;
    // Two hours at one point per 5 minutes are 24 points, and 29 + 24 = 53 is above both the plain
    // cap of 30 and the raised one of 35. The energy then comes out as whichever cap was in force.
    spec.LastEnergyUpdatedAt = now - hours(2);
    reply.PlayerSpec = spec;
    // The innermost list is the reward levels. It holds just the round, so a merge that appended
    // instead of overwriting would show as two levels.
    reply.PlayerAccountLevelProductDataRecords = {{{3, 30, 77, {round}}}};
    reply.PlayerBuddyDataRecords.emplace();
    // A buddy's record id is ten times its data id, so data ids 5 and 6 come back as records 50
    // and 60.
    for (const int dataId : records.buddyDataIds)
        reply.PlayerBuddyDataRecords->push_back({1, dataId, dataId * 10, round, 77});
    PlayerClearFieldDataRecord field;
    field.Id = 50;
    field.DataId = 1;
    field.IsClear = round > 1;
    reply.PlayerClearFieldDataRecords = {{field}};
    reply.PlayerCurrencyDataRecords.emplace();
    for (const CurrencyType type : records.currencies)
        reply.PlayerCurrencyDataRecords->push_back({100 * round, type, static_cast<std::int64_t>(type), 77});
    reply.PlayerDailyInfoDataRecord = PlayerDailyInfoDataRecord{round, 60, 77};
    reply.PlayerDailyShopDataRecord.emplace();
    reply.PlayerDailyShopDataRecord->Id = 61;
    reply.PlayerDailyShopDataRecord->FreeDiaCount = round;
    reply.PlayerEvoloveDataRecords.emplace();
    for (const int dataId : records.evolveDataIds)
        reply.PlayerEvoloveDataRecords->push_back({dataId, dataId * 10, 77});
    reply.PlayerGachaInformationDataRecords.emplace();
    for (const int poolId : records.gachaPoolIds) {
        PlayerGachaInformationDataRecord gacha;
        gacha.GachaPoolDataId = poolId;
        gacha.Id = poolId * 10;
        gacha.Count = round;
        reply.PlayerGachaInformationDataRecords->push_back(gacha);
    }
    reply.PlayerGearDataRecords.emplace();
    for (const std::int64_t id : records.gearIds)
        reply.PlayerGearDataRecords->push_back({101, id, round, 77});
    reply.PlayerGearEquipDataRecord.emplace();
    reply.PlayerGearEquipDataRecord->Id = 62;
    reply.PlayerGearEquipDataRecord->SkinBuddyId = round;
    reply.PlayerRewardFlagDataRecords = {{{round, 63, true, 77, RewardFlagType::Attendance, "1"}}};
    reply.PlayerPatrolDataRecord.emplace();
    reply.PlayerPatrolDataRecord->Id = 64;
    reply.PlayerPatrolDataRecord->Gold = round;
    PlayerPeriodPointQuestDataRecord quest;
    quest.DataId = 4;
    quest.Id = 65;
    quest.Point = round;
    reply.PlayerPeriodPointQuestDataRecords = {{quest}};
    PlayerPeriodPointQuestModuleDataRecord module;
    module.Id = 66;
    module.DataId = 1;
    // Must equal the quest's record id above, as this is the link by which the module is found
    // under its quest.
    module.PlayerPeriodQuestId = 65;
    module.Value = round;
    reply.PlayerPeriodPointQuestModuleDataRecords = {{module}};
    // Product 8 with a day left, so its cap bonus counts at this time. The last reward time moves
    // back an hour per round, which gives the merge a value to check.
    reply.PlayerPeriodProductDataRecords = {{{now + hours(24), 67, now - hours(round), 8, 77, now}}};
    PlayerMailDataRecord mail;
    mail.Id = 68;
    mail.Read = round > 1;
    reply.PlayerMailDataRecords = {{mail}};
    return reply;
}

// Works for any component whose entities have GetRecord().Id. The ids keep the order of the given
// list, so comparing them checks the order and the count as well as the ids.
template <typename Entity>
std::vector<std::int64_t> RecordIds(const std::vector<Entity*>& entities) {
    std::vector<std::int64_t> ids;
    for (const Entity* entity : entities)
        ids.push_back(entity->GetRecord().Id);
    return ids;
}

// Adds the tables and a fixed time to the account fixture, whose own set-up leaves the account
// empty.
class AccountRootTest : public AccountFixture {
protected:
    void SetUp() override {
        // Has to come first: it resets the client and initialises the network manager, which
        // receives the ping time below.
        AccountFixture::SetUp();
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // tables.
        ASSERT_TRUE(DataManager::Initialize("memory", std::make_shared<MemoryReader>(RootTables())).ok);
        Network().UpdateLastPingTime(kNow);
    }

    // The login times and product expiries are offsets from this one instant, which makes a case
    // such as "expires exactly now" possible.
    const DateTime kNow = At(12, 0, 0);
};

// Each component gets its own record ids, so most mix-ups between components show as a wrong id.
// The energy checks at the end pin the order in which the login is applied.
TEST_F(AccountRootTest, ALoginFillsEveryComponentAndComputesEnergyBeforeItsPeriodProducts) {
    Player().HandleLoginResult(Login({{5, 6}, {1, 2}, {CurrencyType::Gold}, {20}, {40}, 1}, kNow));

    MyPlayer& account = Player();
    EXPECT_EQ(account.Spec()->Name(), "Rin1");
    EXPECT_EQ(account.Spec()->Level(), 4);
    EXPECT_EQ(RecordIds(account.AccountLevelProduct()->Values()), (std::vector<std::int64_t>{30}));
    EXPECT_EQ(RecordIds(account.Buddy()->Values()), (std::vector<std::int64_t>{50, 60}));
    EXPECT_EQ(RecordIds(account.ClearField()->Values()), (std::vector<std::int64_t>{50}));
    EXPECT_EQ(RecordIds(account.Currency()->Values()), (std::vector<std::int64_t>{1}));
    ASSERT_NE(account.DailyInfo()->Value(), nullptr);
    ASSERT_NE(account.DailyShop()->Value(), nullptr);
    EXPECT_EQ(RecordIds(account.Evolve()->Values()), (std::vector<std::int64_t>{200}));
    EXPECT_EQ(RecordIds(account.Gacha()->Values()), (std::vector<std::int64_t>{400}));
    EXPECT_EQ(RecordIds(account.Gear()->Values()), (std::vector<std::int64_t>{1, 2}));
    ASSERT_TRUE(account.Gear()->GearEquip());
    EXPECT_EQ(account.Gear()->GearEquip()->Id, 62);
    EXPECT_EQ(RecordIds(account.RewardFlag()->Values()), (std::vector<std::int64_t>{63}));
    ASSERT_NE(account.Patrol()->Value(), nullptr);
    ASSERT_EQ(account.PeriodPointQuest()->Values().size(), 1u);
    EXPECT_EQ(RecordIds(account.PeriodPointQuest()->Values().front()->Modules()),
              (std::vector<std::int64_t>{66}))
        << "the modules join the quests of the same login";
    EXPECT_EQ(RecordIds(account.PeriodProduct()->Values()), (std::vector<std::int64_t>{67}));
    EXPECT_EQ(RecordIds(account.Mail()->Values()), (std::vector<std::int64_t>{68}));

    EXPECT_EQ(account.Spec()->NowEnergy(), 30) << "computed before this login's cap bonus is held";
    // Product 8 is held by now, so the same calculation reaches 30 + 5 = 35.
    account.Spec()->CalculateEnergy();
    EXPECT_EQ(account.Spec()->NowEnergy(), 35);
}

// The second login shares some keys with the first, drops some and adds others. A dropped key that
// survives shows a merge, and one that disappears shows a replacement.
TEST_F(AccountRootTest, ASecondLoginMergesIntoHeldEntitiesButReplacesGearCurrencyEvolveAndGacha) {
    MyPlayer& account = Player();
    account.HandleLoginResult(
        Login({{5, 6}, {1, 2}, {CurrencyType::Gold, CurrencyType::Diamond}, {20, 21}, {40, 41}, 1}, kNow));
    // These pointers are compared after the second login to prove that merged entities are updated
    // in place and not recreated. None are kept for gear, currency, evolve or gacha, whose held
    // entities are replaced.
    const PlayerBuddy* buddy = account.Buddy()->GetByDataId(6);
    const auto* accountLevelProduct = account.AccountLevelProduct()->Values().front();
    const auto* clearField = account.ClearField()->Values().front();
    const auto* dailyInfo = account.DailyInfo()->Value();
    const auto* dailyShop = account.DailyShop()->Value();
    const auto* rewardFlag = account.RewardFlag()->Values().front();
    const auto* patrol = account.Patrol()->Value();
    const auto* quest = account.PeriodPointQuest()->Values().front();
    const auto* periodProduct = account.PeriodProduct()->Values().front();
    const auto* mail = account.Mail()->Values().front();

    // Initialising again between the logins must not discard the held entities, or the pointer
    // comparisons below would fail.
    account.Initialize();
    account.HandleLoginResult(Login({{6}, {2, 3}, {CurrencyType::ScrollWP}, {22}, {41}, 2}, kNow));

    EXPECT_EQ(account.Buddy()->GetByDataId(6), buddy);
    EXPECT_EQ(buddy->GetRecord().Level, 2);
    // The second login sent only data id 6, yet record 50 from the first is still held.
    EXPECT_EQ(RecordIds(account.Buddy()->Values()), (std::vector<std::int64_t>{50, 60})) << "merged";
    EXPECT_EQ(account.AccountLevelProduct()->Values().front(), accountLevelProduct);
    EXPECT_EQ(accountLevelProduct->GetRecord().RewardLevels, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(account.ClearField()->Values().front(), clearField);
    EXPECT_TRUE(clearField->GetRecord().IsClear);
    EXPECT_EQ(account.DailyInfo()->Value(), dailyInfo);
    EXPECT_EQ(dailyInfo->GetRecord().PatrolGoldShopFreeCount, 2);
    EXPECT_EQ(account.DailyShop()->Value(), dailyShop);
    EXPECT_EQ(dailyShop->GetRecord().FreeDiaCount, 2);
    EXPECT_EQ(account.RewardFlag()->Values().front(), rewardFlag);
    EXPECT_EQ(rewardFlag->GetRecord().DataId, 2);
    EXPECT_EQ(account.Patrol()->Value(), patrol);
    EXPECT_EQ(patrol->GetRecord().Gold, 2);
    EXPECT_EQ(account.PeriodPointQuest()->Values().front(), quest);
    EXPECT_EQ(quest->GetRecord().Point, 2);
    EXPECT_EQ(quest->Modules().front()->GetRecord().Value, 2);
    EXPECT_EQ(account.PeriodProduct()->Values().front(), periodProduct);
    EXPECT_EQ(periodProduct->GetRecord().LastRewardAt, kNow - hours(2));
    EXPECT_EQ(account.Mail()->Values().front(), mail);
    EXPECT_TRUE(mail->GetRecord().Read);

    // Gear 1 was missing from the second login and is gone, unlike the buddy above. Gear 2 was in
    // both and has the new level.
    EXPECT_EQ(RecordIds(account.Gear()->Values()), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(account.Gear()->GetById(2)->GetRecord().Level, 2);
    EXPECT_EQ(RecordIds(account.Currency()->Values()), (std::vector<std::int64_t>{5}))
        << "record ids are the type's number";
    EXPECT_EQ(RecordIds(account.Evolve()->Values()), (std::vector<std::int64_t>{220}));
    EXPECT_EQ(RecordIds(account.Gacha()->Values()), (std::vector<std::int64_t>{410}));
    EXPECT_EQ(account.Gacha()->Values().front()->GetRecord().Count, 2);
}

// Currency can arrive twice in one game end, as an earning and as a drop. The amounts start at 100
// each, so the totals show which of the two was counted.
TEST_F(AccountRootTest, AGameEndAddsTheEarningsOnceAndAppliesTheOtherDrops) {
    MyPlayer& account = Player();
    account.HandleLoginResult(Login({{}, {}, {CurrencyType::Gold, CurrencyType::Diamond}, {}, {}, 1}, kNow));
    ReplyPackets::GameEndResult end;
    end.Level = 4;
    end.Exp = 250;
    end.PlayerClearFieldDataRecord.emplace();
    end.PlayerClearFieldDataRecord->Id = 51;
    end.PlayerClearFieldDataRecord->DataId = 2;
    // Gold is held and ScrollWP is not, as the login sent only Gold and Diamond.
    end.PlayerCurrencyDataRecords = {{{40, CurrencyType::Gold, 1, 77}, {7, CurrencyType::ScrollWP, 3, 77}}};
    // Gold and ScrollWP repeat the earnings above, while Diamond comes as a drop alone. Gold must
    // end at 100 + 40 = 140, not 180, and Diamond at 100 + 5 = 105.
    end.ValuableDropResultDataRecords = {{{1, DataType::Currency, 1, false, 77, 40},
                                          {2, DataType::Currency, 2, false, 77, 5},
                                          {3, DataType::Currency, 3, false, 77, 7}}};
    end.PlayerPatrolDataRecord.emplace();
    end.PlayerPatrolDataRecord->Id = 64;
    end.PlayerPatrolDataRecord->Gold = 900;
    {
        const platform::LogCapture log;
        account.HandleGameEndResult(end);
        EXPECT_TRUE(log.Contains("ScrollWP IS NOT IN MY PLAYER CURRENCY!!!"));
    }

    EXPECT_EQ(account.Currency()->GetByCurrencyType(CurrencyType::Gold)->Amount(), 140)
        << "the drop is skipped";
    EXPECT_EQ(account.Currency()->GetByCurrencyType(CurrencyType::Diamond)->Amount(), 105);
    EXPECT_EQ(account.Currency()->GetByCurrencyType(CurrencyType::ScrollWP), nullptr)
        << "its drop is skipped too: the earning counted it";
    // Field 51 joins the one from the login, so a game end adds to the cleared fields without
    // replacing them.
    EXPECT_EQ(RecordIds(account.ClearField()->Values()), (std::vector<std::int64_t>{50, 51}));
    EXPECT_EQ(account.Patrol()->Value()->GetRecord().Gold, 900);
    EXPECT_EQ(account.Spec()->Exp(), 250);
    EXPECT_FALSE(account.Spec()->IsLevelUp()) << "level 4 was held";

    // The same result is sent again without its patrol, earnings and drops, to show that absent
    // parts are left alone while the level still rises from 4 to 5.
    end.PlayerPatrolDataRecord.reset();
    end.PlayerCurrencyDataRecords.reset();
    end.ValuableDropResultDataRecords.reset();
    end.Level = 5;
    account.HandleGameEndResult(end);
    EXPECT_EQ(account.Patrol()->Value()->GetRecord().Gold, 900) << "an absent patrol changes nothing";
    EXPECT_TRUE(account.Spec()->IsLevelUp());
    // Asking once clears the flag, so a level-up is reported a single time.
    EXPECT_FALSE(account.Spec()->IsLevelUp());
}

TEST_F(AccountRootTest, AdsAreSkippedOnlyWhileAnAdSkipProductHasNotExpired) {
    struct Case {
        const char* name;
        int productDataId;
        // Added to kNow, so a negative value lies in the past.
        DateTime::Duration expiresIn;
        bool adSkip;
    };
    const Case cases[] = {
        {"expires a second later", 8, seconds(1), true},
        {"expired", 8, -minutes(1), false},
        {"expires exactly now", 8, seconds(0), false},
        // product 8 stays held, expiring now
        {"no ad skip", 9, hours(5), false},
        {"no table row", 70, hours(5), false},
    };
    EXPECT_FALSE(Player().IsAdSkip()) << "nothing held";
    // The cases share one account and their order matters. Product 8 must be left expired before
    // product 9 and the unknown 70 are tried, or it would still skip advertisements and hide their
    // result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().PeriodProduct()->AddOrUpdate(
            PlayerPeriodProductDataRecord{kNow + c.expiresIn, 1, kNow - hours(1), c.productDataId, 77, kNow});
        EXPECT_EQ(Player().IsAdSkip(), c.adSkip);
    }
}

}  // namespace
}  // namespace tqv::test
