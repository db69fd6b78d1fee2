/*
 * Checks how valuable drops and reward records change the player's holdings, and how reward flags
 * are stored and searched. The fixture loads a small set of in-memory tables, sets the last ping
 * time and signs in player 77; tests then feed records through Apply or HandleRewardDataRecords
 * and read the currency, gear, buddy and product components. Outcomes depend on the drop's kind,
 * its table row, the record id and what is already held. Side effects such as queued tutorials and
 * the energy request are checked along with the stored records.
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
#include "packets/RequestPackets/PlayerEnergyRefresh.h"
#include "platform/EngineLog.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

using std::chrono::days;
using std::chrono::hours;

// Builds the inner XML of one table row, with Id first and the fields in the given order. Row(7,
// {{"Duration", "30"}}) gives <Id>7</Id><Duration>30</Duration>. Values are written unescaped, so
// they must not hold markup characters.
std::string Row(int id, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string row = "<Id>" + std::to_string(id) + "</Id>";
    for (const auto& [name, value] : fields)
        row += "<" + name + ">" + value + "</" + name + ">";
    return row;
}

// Currencies 1 Gold, 2 Diamond; gear grade 101; buddy 5; period products 7 (30 days) and 8 (raises
// the energy cap); account-level product 3.
std::map<std::string, std::string> DropTables() {
    // The ids here are the ones the tests rely on: anything not listed, such as 999, counts as a
    // missing row. Rows with an empty field list are enough where the row's mere presence matters.
    return {
        {"CurrencyData",
         Table("CurrencyData", {Row(1, {{"CurrencyType", "Gold"}}), Row(2, {{"CurrencyType", "Diamond"}})})},
        {"GearGradeData", Table("GearGradeData", {Row(101, {{"GearTypeDataId", "1"}})})},
        {"BuddyData", Table("BuddyData", {Row(5, {})})},
        {"PeriodProductData",
         Table("PeriodProductData",
               {Row(7, {{"Duration", "30"}}), Row(8, {{"Duration", "7"}, {"MaxEnergyAddAmount", "5"}})})},
        {"AccountLevelProductData", Table("AccountLevelProductData", {Row(3, {})})},
    };
}

// Takes the record id first, while the aggregate starts with the data id; both are integers, so
// swapped arguments would compile unnoticed.
ValuableDropResultDataRecord Drop(std::int64_t id, DataType type, int dataId, std::int64_t count = 1) {
    return {dataId, type, id, false, 77, count};
}

// As with Drop, the record id comes first here but second in the aggregate. The data id may be
// left at 0 where a test does not look at it.
PlayerRewardFlagDataRecord Flag(std::int64_t id, RewardFlagType type, std::string value, int dataId = 0) {
    return {dataId, id, true, 77, type, std::move(value)};
}

class RewardFlagTest : public AccountFixture {
protected:
    // The base set-up comes first because the network and player used below belong to it. The ping
    // time gives the period product tests a fixed present, and 77 is the player id that the drops
    // and the expected records carry.
    void SetUp() override {
        AccountFixture::SetUp();
        ASSERT_TRUE(DataManager::Initialize("memory", std::make_shared<MemoryReader>(DropTables())).ok);
        Network().UpdateLastPingTime(kNow);
        PlayerSpec spec;
        spec.PlayerId = 77;
        Player().Spec()->HandleLoginResult(spec);
    }

    static MyPlayerRewardFlagComponent& Rewards() { return *Player().RewardFlag(); }
    // The second argument lists currency table ids, not record ids, whose amounts were already
    // counted elsewhere; by default no currency is skipped.
    static void Apply(std::vector<ValuableDropResultDataRecord> drops,
                      std::vector<int> countedCurrencies = {}) {
        Rewards().HandleValuableDropDataRecords(drops, countedCurrencies);
    }
    // Gives -1 when the currency is not held, so that case differs from a balance of zero.
    static std::int64_t AmountOf(CurrencyType type) {
        const PlayerCurrency* currency = Player().Currency()->GetByCurrencyType(type);
        return currency ? currency->Amount() : -1;
    }
    static std::vector<std::int64_t> Ids(const std::vector<PlayerRewardFlag*>& flags) {
        std::vector<std::int64_t> ids;
        for (const PlayerRewardFlag* flag : flags)
            ids.push_back(flag->Id());
        return ids;
    }
    // Gold is record 11 with 500 and Diamond is record 12 with 30; a currency drop has to carry
    // these record ids to change the balance.
    static void HoldCurrencies() {
        Player().Currency()->Refresh(
            {{{500, CurrencyType::Gold, 11, 77}, {30, CurrencyType::Diamond, 12, 77}}});
    }

    // Half past three in the afternoon of day 10, well away from midnight, so a date computed from
    // the start of the day differs from one computed from now.
    const DateTime kNow = At(15, 30, 0, 10);
};

TEST_F(RewardFlagTest, FlagsAreFoundByTypeAndExactValue) {
    Rewards().AddOrUpdate({{Flag(1, RewardFlagType::DailyQuestPoint, "2024-05-10", 4),
                            Flag(2, RewardFlagType::WeeklyQuestPoint, "2024-05-10", 4),
                            Flag(3, RewardFlagType::DailyQuestPoint, "2024-05-10", 5),
                            Flag(4, RewardFlagType::DailyQuestPoint, "2024-05-09", 4),
                            Flag(5, RewardFlagType::Attendance, "", 1)}});
    struct Case {
        RewardFlagType type;
        std::string value;
        std::vector<std::int64_t> all;
        int dataId;
        std::int64_t first;  // 0: none
    };
    // The first case matches flags 1 and 3 by type and value, and data id 5 then picks 3. The
    // second finds flag 4 in the list, but its data id is 4, so the lookup with 5 gives none.
    // "2024-05-1" is a mere prefix and matches nothing, and an empty value matches only an empty
    // value of the same type.
    const Case cases[] = {
        {RewardFlagType::DailyQuestPoint, "2024-05-10", {1, 3}, 5, 3},
        {RewardFlagType::DailyQuestPoint, "2024-05-09", {4}, 5, 0},
        {RewardFlagType::WeeklyQuestPoint, "2024-05-10", {2}, 4, 2},
        {RewardFlagType::DailyQuestPoint, "2024-05-1", {}, 4, 0},
        {RewardFlagType::Attendance, "", {5}, 1, 5},
        {RewardFlagType::AttendancePoint, "", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value + " " + std::to_string(static_cast<int>(c.type)));
        EXPECT_EQ(Ids(Rewards().GetAllByTypeValue(c.type, c.value)), c.all);
        const PlayerRewardFlag* first = Rewards().GetByTypeValueDataId(c.type, c.value, c.dataId);
        EXPECT_EQ(first ? first->Id() : 0, c.first);
    }
}

TEST_F(RewardFlagTest, ClearingATypeKeepsTheOthersInOrder) {
    Rewards().AddOrUpdate({{Flag(1, RewardFlagType::AccountLevelProductRewardFree, "3"),
                            Flag(2, RewardFlagType::Attendance, "1"),
                            Flag(3, RewardFlagType::AccountLevelProductRewardFree, "4"),
                            Flag(4, RewardFlagType::AttendancePoint, "10")}});
    // The pointer is taken before the clearing and compared after it: removing other flags must
    // neither move nor recreate the ones that stay.
    const PlayerRewardFlag* kept = Rewards().GetById(4);

    Rewards().Clear(RewardFlagType::AccountLevelProductRewardFree);

    EXPECT_EQ(Ids(Rewards().Values()), (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(Rewards().GetById(4), kept);
    EXPECT_EQ(Rewards().GetById(1), nullptr);
}

TEST_F(RewardFlagTest, CurrencyDropsSkipCountedCurrenciesAndAddOnlyToTheSameRecord) {
    HoldCurrencies();

    // Gold's table id 1 is in the counted list, so its 40 is skipped and 500 stays; Diamond goes
    // from 30 to 35.
    Apply({Drop(11, DataType::Currency, 1, 40), Drop(12, DataType::Currency, 2, 5)}, {1});
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 500) << "the reply's own records counted gold";
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 35);

    // The table row is Diamond's, but record 99 is not the held record 12, so the 5 is dropped and
    // not added.
    Apply({Drop(99, DataType::Currency, 2, 5)});
    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 35) << "another record id changes nothing";
}

// The count of 3 on the first drop is ignored: drops 41 and 42 give one gear each, under the
// drop's id. The Shop tutorial flag is in place beforehand, since the gear tutorial is queued
// after that one is done. GetTuto removes what it returns, so two drops give two entries and then
// an empty queue.
TEST_F(RewardFlagTest, AGearDropAddsOneLevelOneGearAndQueuesTheGearTutorialAfterTheShopOne) {
    Player().PlayerFlag()->AddOrUpdate(PlayerFlagDataRecord{1, 77, PlayerFlagType::Tutorial, "Shop"});

    Apply({Drop(41, DataType::Gear, 101, 3), Drop(42, DataType::Gear, 101)});

    ASSERT_EQ(Player().Gear()->Values().size(), 2u);
    const PlayerGearDataRecord& gear = Player().Gear()->GetById(41)->GetRecord();
    EXPECT_EQ(gear.DataId, 101);
    EXPECT_EQ(gear.Level, 1);
    EXPECT_EQ(gear.PlayerId, 77);
    MyPlayerPlayerFlagComponent& flags = *Player().PlayerFlag();
    EXPECT_EQ(flags.GetTuto(), TutorialType::Gear);
    EXPECT_EQ(flags.GetTuto(), TutorialType::Gear) << "once per gear drop";
    EXPECT_FALSE(flags.HasTuto());

    flags.AddOrUpdate(PlayerFlagDataRecord{2, 77, PlayerFlagType::Tutorial, "Gear"});
    Apply({Drop(43, DataType::Gear, 101)});
    EXPECT_FALSE(flags.HasTuto()) << "the gear tutorial is done";
}

// The drop's record id 61 differs from the held 500, yet the data id 5 decides: the held object
// stays the same one with each field untouched, and the drop gives nothing.
TEST_F(RewardFlagTest, ABuddyDropKeepsAHeldBuddyAsItIs) {
    Player().Buddy()->AddOrUpdate(PlayerBuddyDataRecord{2, 5, 500, 7, 77});
    const PlayerBuddy* held = Player().Buddy()->GetByDataId(5);

    Apply({Drop(61, DataType::Buddy, 5)});

    EXPECT_EQ(Player().Buddy()->GetByDataId(5), held);
    EXPECT_EQ(held->GetRecord(), (PlayerBuddyDataRecord{2, 5, 500, 7, 77}));
}

TEST_F(RewardFlagTest, ANewBuddyStartsAtLevelOneStepOne) {
    Apply({Drop(61, DataType::Buddy, 5)});

    ASSERT_NE(Player().Buddy()->GetByDataId(5), nullptr);
    EXPECT_EQ(Player().Buddy()->GetByDataId(5)->GetRecord(), (PlayerBuddyDataRecord{1, 5, 61, 1, 77}));
}

// An extension adds the 30 days to the held expiry: 16:30 on day 10 becomes 16:30 thirty days
// later, and both start dates stay. Otherwise the product starts at midnight today and ends 30
// days after that midnight.
TEST_F(RewardFlagTest, APeriodProductDropExtendsTheSameProductInEffectElseStartsToday) {
    const DateTime today = At(0, 0, 0, 10);
    const DateTime start = At(9, 0, 0, 1);
    struct Case {
        const char* name;
        std::int64_t heldId;
        DateTime heldExpiry;
        PlayerPeriodProductDataRecord expected;
    };
    // An expiry equal to now already counts as expired. In the last case the held product is still
    // in effect, but its record id 69 differs from the drop's 70, so it is replaced and not
    // extended.
    const Case cases[] = {
        {"same product in effect",
         70,
         kNow + hours(1),
         {kNow + hours(1) + days(30), 70, start, 7, 77, start}},
        {"same product expired now", 70, kNow, {today + days(30), 70, kNow - days(1), 7, 77, today}},
        {"another record id", 69, kNow + hours(1), {today + days(30), 70, kNow - days(1), 7, 77, today}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one component, so each puts its own held record in place before the
        // drop.
        Player().PeriodProduct()->AddOrUpdate(
            PlayerPeriodProductDataRecord{c.heldExpiry, c.heldId, start, 7, 77, start});

        Apply({Drop(70, DataType::PeriodProduct, 7)});

        ASSERT_NE(Player().PeriodProduct()->GetByDataId(7), nullptr);
        EXPECT_EQ(Player().PeriodProduct()->GetByDataId(7)->GetRecord(), c.expected);
    }
    EXPECT_EQ(PostQueued(), 0u) << "no cap bonus, no energy refresh";
}

// Two energy drops and product 8, whose row raises the cap, are three reasons to refresh, yet one
// batch queues a single request. Energy is given with data id 0, which needs no table row.
TEST_F(RewardFlagTest, EnergyAndCapRaisingDropsAskTheServerForTheEnergyOnce) {
    Apply({Drop(80, DataType::Energy, 0, 10), Drop(81, DataType::Energy, 0, 10),
           Drop(82, DataType::PeriodProduct, 8)});

    ASSERT_EQ(PostQueued(), 1u);
    EXPECT_TRUE(Posted<RequestPackets::PlayerEnergyRefresh>(0));
    EXPECT_NE(Player().PeriodProduct()->GetByDataId(8), nullptr);
}

TEST_F(RewardFlagTest, AHeldAccountLevelProductIsNotGivenAgain) {
    Apply({Drop(90, DataType::AccountLevelProduct, 3)});
    const PlayerAccountLevelProduct* given = Player().AccountLevelProduct()->GetByDataId(3);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->GetRecord(), (PlayerAccountLevelProductDataRecord{3, 90, 77, {}}));

    // The second drop has a new record id, 91; finding 90 afterwards shows that the first record
    // was neither replaced nor updated.
    Apply({Drop(91, DataType::AccountLevelProduct, 3)});
    EXPECT_EQ(Player().AccountLevelProduct()->GetByDataId(3)->GetRecord().Id, 90);
}

TEST_F(RewardFlagTest, UnknownKindsAndMissingRowsAreLoggedAndSkippedAndTheRestApplied) {
    HoldCurrencies();
    platform::LogCapture log;

    // The valid Diamond drop stands last, so its 30 + 5 = 35 proves that the loop went on past the
    // failures before it. An unsupported kind is logged by its number, a missing row by the kind's
    // name and the data id.
    Apply({Drop(1, DataType::None, 1), Drop(2, DataType::ValuableDrop, 1), Drop(3, DataType::PatrolGold, 1),
           Drop(4, static_cast<DataType>(42), 1), Drop(5, DataType::Gear, 999),
           Drop(6, DataType::Currency, 999), Drop(7, DataType::Buddy, 999),
           Drop(8, DataType::PeriodProduct, 999), Drop(9, DataType::AccountLevelProduct, 999),
           Drop(10, DataType::AccountExp, 1, 300), Drop(12, DataType::Currency, 2, 5)});

    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 35);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 500);
    EXPECT_TRUE(Player().Gear()->Values().empty());
    EXPECT_TRUE(Player().Buddy()->Values().empty());
    EXPECT_TRUE(Player().PeriodProduct()->Values().empty());
    EXPECT_TRUE(Player().AccountLevelProduct()->Values().empty());
    EXPECT_TRUE(log.ContainsError("DROP OF DATA TYPE 42 IS NOT IMPLEMENTED"));
    EXPECT_TRUE(log.ContainsError("DROP OF DATA TYPE 0 IS NOT IMPLEMENTED"));
    EXPECT_TRUE(log.ContainsError("DROP Gear 999 HAS NO TABLE ROW"));
}

TEST_F(RewardFlagTest, RewardRecordsApplyAsDropsWithTheSameFields) {
    HoldCurrencies();

    // Same rules as for drops: Diamond record 12 goes from 30 to 39, Gold is skipped because table
    // id 1 is counted, and gear 101 is stored under the record id 44.
    Rewards().HandleRewardDataRecords({{{2, DataType::Currency, 12, 77, 9},
                                        {1, DataType::Currency, 11, 77, 40},
                                        {101, DataType::Gear, 44, 77, 1}}},
                                      {1});
    // A reply may carry no reward list at all; that call must change nothing.
    Rewards().HandleRewardDataRecords(std::nullopt);

    EXPECT_EQ(AmountOf(CurrencyType::Diamond), 39);
    EXPECT_EQ(AmountOf(CurrencyType::Gold), 500);
    EXPECT_NE(Player().Gear()->GetById(44), nullptr);
}

}  // namespace
}  // namespace tqv::test
