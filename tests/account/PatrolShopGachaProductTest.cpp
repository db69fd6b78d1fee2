/*
 * Checks the time limits, counts and claim rules of the patrol, daily shop, gacha pools, period
 * products and account level products. SetUp loads small tables from memory, so the expected
 * numbers can be worked out from the rows written there. A test puts records into the player's
 * components, sets the server time through the network manager where a rule depends on it, and
 * reads the resulting objects. Records that name an unknown table row are mixed in to show that
 * they are logged and left out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "data/DataManager.h"
#include "platform/EngineLog.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// One count of the DateTime duration, used to step just before or just past a limit and so tell a
// strict comparison from an inclusive one.
constexpr DateTime::Duration kTick{1};

// Every required setting at 1, with the patrol's own values.
std::string Settings() {
    const std::map<std::string, int> patrol = {{"PatrolCheckTermMinutes", 10},
                                               {"MaxPatrolRewardHours", 12},
                                               {"ImmediatelyPatrolEnergy", 5},
                                               {"ImmediatelyPatrolMaxCount", 3}};
    std::vector<std::string> rows;
    // The loop runs over the required names, not over the map above, so a newly required setting
    // gets a row by itself, while a patrol entry whose name is not on the required list is dropped
    // without notice.
    for (const auto name : SettingDataManager::kRequiredNames) {
        const auto found = patrol.find(std::string(name));
        const int value = found == patrol.end() ? 1 : found->second;
        rows.push_back("<Name>" + std::string(name) + "</Name><IntValue>" + std::to_string(value) +
                       "</IntValue><StringValue>s</StringValue>");
    }
    return Table("SettingData", rows);
}

class PatrolShopGachaProductTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // The rows are chosen to tell lookups apart: chapter 2 has id 20, reward group 900 has two
        // rows with different amounts, group 901 has none, and the account level rewards skip from
        // level 3 to level 6. Changing a row shifts the numbers expected in the tests below.
        auto reader = std::make_shared<MemoryReader>(std::map<std::string, std::string>{
            {"SettingData", Settings()},
            {"ChapterData", Table("ChapterData", {"<Id>20</Id><Chapter>2</Chapter>"})},
            {"ValuableDropData", Table("ValuableDropData", {"<Id>501</Id>"})},
            {"DailyShopData", Table("DailyShopData", {"<Id>11</Id>", "<Id>12</Id>"})},
            {"GachaPoolData",
             Table("GachaPoolData",
                   {"<Id>1</Id><IsFreeOpen>true</IsFreeOpen><FreeOpenTermDays>1</FreeOpenTermDays>",
                    "<Id>2</Id><IsFreeOpen>false</IsFreeOpen><FreeOpenTermDays>1</FreeOpenTermDays>"})},
            {"PeriodProductData",
             Table("PeriodProductData",
                   {"<Id>41</Id><DailyRewardGroupId>900</DailyRewardGroupId><ImmediatelyPatrolAddCount>2"
                    "</ImmediatelyPatrolAddCount><MaxEnergyAddAmount>5</"
                    "MaxEnergyAddAmount><PatrolGoldAddRate>0.25"
                    "</PatrolGoldAddRate><AdSkip>true</AdSkip>",
                    "<Id>42</Id><DailyRewardGroupId>901</DailyRewardGroupId><ImmediatelyPatrolAddCount>1"
                    "</ImmediatelyPatrolAddCount><MaxEnergyAddAmount>3</"
                    "MaxEnergyAddAmount><PatrolGoldAddRate>0.5"
                    "</PatrolGoldAddRate>"})},
            {"RewardData", Table("RewardData", {"<Id>1</Id><GroupId>900</GroupId><Amount>50</Amount>",
                                                "<Id>2</Id><GroupId>900</GroupId><Amount>999</Amount>"})},
            {"AccountLevelProductData",
             Table(
                 "AccountLevelProductData",
                 {"<Id>61</Id><AccountLevelProductType>Normal</AccountLevelProductType><MinLevel>1</MinLevel>"
                  "<MaxLevel>10</MaxLevel>",
                  "<Id>62</Id><AccountLevelProductType>Premium</AccountLevelProductType><MinLevel>1</"
                  "MinLevel>"
                  "<MaxLevel>10</MaxLevel>"})},
            {"AccountLevelProductRewardData",
             Table("AccountLevelProductRewardData",
                   {"<Id>701</Id><Level>1</Level>", "<Id>702</Id><Level>2</Level>",
                    "<Id>703</Id><Level>3</Level>", "<Id>706</Id><Level>6</Level>"})},
        });
        ASSERT_TRUE(DataManager::Initialize("set", reader).ok);
    }

    static void SetServerTime(DateTime now) { Network().UpdateLastPingTime(now); }

    // Stores the two times in the player's single patrol and returns the held object. A further
    // call updates the same patrol, so a loop over cases starts from the record of the current
    // case.
    static PlayerPatrol& Patrol(DateTime lastCheckAt, DateTime lastRewardAt) {
        PlayerPatrolDataRecord record;
        record.Chapter = 2;
        record.LastCheckAt = lastCheckAt;
        record.LastRewardAt = lastRewardAt;
        Player().Patrol()->AddOrUpdate(record);
        return *Player().Patrol()->Value();
    }

    // The result of the lookup is dereferenced unchecked, so dataId must name a row of
    // PeriodProductData, here 41 or 42.
    static PlayerPeriodProduct& PeriodProduct(int dataId, DateTime lastRewardAt, DateTime expiredAt) {
        PlayerPeriodProductDataRecord record;
        record.PeriodProductDataId = dataId;
        record.LastRewardAt = lastRewardAt;
        record.ExpiredAt = expiredAt;
        Player().PeriodProduct()->AddOrUpdate(record);
        return *Player().PeriodProduct()->GetByDataId(dataId);
    }

    static const GachaPoolData& Pool(int id) { return *DataManager::Instance()->GachaPool().GetByDataId(id); }
};

TEST_F(PatrolShopGachaProductTest, PatrolIsCheckableOnceTheTermHasPassedBeforeAccrualsStop) {
    const DateTime noon = At(12, 0, 0);
    struct Case {
        const char* what;
        DateTime lastCheckAt;
        DateTime lastRewardAt;
        DateTime now;
        bool checkable;
    };
    // Two conditions must hold: at least 10 minutes since the last check, and a last check earlier
    // than the last reward plus 12 hours. With a reward at noon accruals stop at midnight. A check
    // one tick before midnight still leaves the patrol checkable at 08:00, because the time of the
    // check counts against that limit and not the current time; a check at midnight does not.
    const Case cases[] = {
        {"9 minutes after the check", noon, noon, noon + minutes(9), false},
        {"exactly 10 minutes after the check", noon, noon, noon + minutes(10), true},
        {"a tick before 10 minutes", noon, noon, noon + minutes(10) - kTick, false},
        {"checked a tick before accruals stopped", noon + hours(12) - kTick, noon, noon + hours(20), true},
        {"checked when accruals stopped", noon + hours(12), noon, noon + hours(20), false},
        {"checked after accruals stopped", noon + hours(13), noon, At(12, 0, 0, 9), false},
        {"check stored later than the server time", noon + hours(1), noon, noon, false},
    };
    for (const Case& c : cases) {
        SetServerTime(c.now);
        EXPECT_EQ(Patrol(c.lastCheckAt, c.lastRewardAt).IsCheckable(), c.checkable) << c.what;
    }
}

TEST_F(PatrolShopGachaProductTest, PatrolShowsItsLimitsChapterAndKnownItems) {
    PlayerPatrolDataRecord record;
    record.Chapter = 2;
    // Larger than 32 bits can hold, so a narrowing anywhere on the way to Gold() would show.
    record.Gold = 7'000'000'000;
    record.ImmediatelyRewardCount = 2;
    record.ImmediatelyRewardByAdCount = 1;
    record.LastRewardAt = At(6, 0, 0);
    // Item 999 has no table row and is dropped, while the two entries for 501 stay separate and in
    // order, giving counts 4 and 1 instead of a merged 5.
    record.ValuableDropInfos = {{501, 4}, {999, 2}, {501, 1}};
    Player().Patrol()->AddOrUpdate(record);
    const PlayerPatrol& patrol = *Player().Patrol()->Value();

    // The capture starts after the record was stored, so the message about item 999 has to come
    // from reading the items.
    platform::LogCapture log;
    const auto items = patrol.ValuableDropInfos();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Data->Id, 501);
    EXPECT_EQ(items[0].Count, 4);
    EXPECT_EQ(items[1].Count, 1);
    EXPECT_TRUE(log.Contains("patrol item 999"));
    EXPECT_EQ(patrol.Gold(), 7'000'000'000);
    EXPECT_EQ(patrol.MaxRewardTime(), At(18, 0, 0));
    EXPECT_EQ(patrol.ImmediatelyPatrolEnergy(), 5);
    EXPECT_EQ(patrol.MaxImmediatelyPatrolCount(), 3);
    EXPECT_EQ(patrol.ImmediatelyPatrolCount(), 2);
    EXPECT_EQ(patrol.ImmediatelyPatrolByAdCount(), 1);
    ASSERT_NE(patrol.ChapterData(), nullptr);
    EXPECT_EQ(patrol.ChapterData()->Id, 20);

    // The reference taken earlier must show the new chapter, which means that a second record
    // updates the held patrol in place.
    record.Chapter = 8;
    Player().Patrol()->AddOrUpdate(record);
    EXPECT_EQ(patrol.ChapterData(), nullptr);
    EXPECT_TRUE(log.Contains("patrol chapter 8"));
}

TEST_F(PatrolShopGachaProductTest, DailyShopListsKnownProductsAndTheirPurchases) {
    PlayerDailyShopDataRecord record;
    // Product 77 has no row, so the list reads 12, 11, 12: the repeated 12 is kept. For the
    // purchase question the first 12, marked as bought, wins over the later one.
    record.DailyShopProducts = {{12, true}, {77, false}, {11, false}, {12, false}};
    Player().DailyShop()->AddOrUpdate(record);
    const PlayerDailyShop& shop = *Player().DailyShop()->Value();

    platform::LogCapture log;
    const auto rows = shop.DailyShopDatas();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Id, 12);
    EXPECT_EQ(rows[1]->Id, 11);
    EXPECT_TRUE(log.Contains("daily shop product 77"));
    EXPECT_TRUE(shop.IsBuy(12)) << "the first product with the id decides";
    EXPECT_FALSE(shop.IsBuy(11));
    EXPECT_FALSE(shop.IsBuy(13));

    // A record without any product list must read as an empty shop, with product 12 no longer
    // bought, again through the reference already held.
    record.DailyShopProducts.reset();
    Player().DailyShop()->AddOrUpdate(record);
    EXPECT_TRUE(shop.DailyShopDatas().empty());
    EXPECT_FALSE(shop.IsBuy(12));
}

TEST_F(PatrolShopGachaProductTest, DailyShopFreeDiamondOfferFollowsTheCountTaken) {
    // The counts 0 to 2 each have their own offer. From 3 on the answer stays Max, and 5 is there
    // to show that larger counts are capped and not turned straight into an enum value.
    const std::pair<int, DailyShopFreeDiaType> cases[] = {{0, DailyShopFreeDiaType::None},
                                                          {1, DailyShopFreeDiaType::Advertise},
                                                          {2, DailyShopFreeDiaType::CoolAdvertise},
                                                          {3, DailyShopFreeDiaType::Max},
                                                          {5, DailyShopFreeDiaType::Max}};
    for (const auto& [count, type] : cases) {
        PlayerDailyShopDataRecord record;
        record.FreeDiaCount = count;
        Player().DailyShop()->AddOrUpdate(record);
        EXPECT_EQ(Player().DailyShop()->Value()->GetFreeDiaType(), type) << count;
    }
}

TEST_F(PatrolShopGachaProductTest, GachaIsFreeOnlyAfterTheWholeTermOfAFreePool) {
    const DateTime lastFree = At(9, 30, 0);
    struct Case {
        const char* what;
        int pool;
        DateTime now;
        bool canFree;
    };
    // The free draw opens strictly after the term, unlike the patrol check, which opens exactly on
    // it. With a last free draw at 09:30 and a term of 1 day, 09:30 on the next day is still too
    // early and one tick later is enough.
    const Case cases[] = {
        {"24 hours to the tick", 1, lastFree + hours(24), false},
        {"one tick later", 1, lastFree + hours(24) + kTick, true},
        {"a pool without free draws", 2, lastFree + hours(72), false},
        {"a last free draw later than the server time", 1, lastFree - hours(1), false},
    };
    for (const Case& c : cases) {
        PlayerGachaInformationDataRecord record;
        record.GachaPoolDataId = c.pool;
        record.LastFreeAt = lastFree;
        Player().Gacha()->AddOrUpdate(record);
        SetServerTime(c.now);
        const PlayerGachaInformation& gacha = *Player().Gacha()->GetByDataId(Pool(c.pool));
        // The next free time comes from the record and the term alone, so it is the same in all
        // the cases, even for pool 2, which never gives a free draw.
        EXPECT_EQ(gacha.NextFreeAt(), lastFree + hours(24)) << c.what;
        EXPECT_EQ(gacha.CanFree(), c.canFree) << c.what;
    }
}

TEST_F(PatrolShopGachaProductTest, GachaRefreshKeepsOnlyTheListedKnownPools) {
    PlayerGachaInformationDataRecord first;
    first.GachaPoolDataId = 1;
    first.Count = 3;
    Player().Gacha()->AddOrUpdate(first);

    PlayerGachaInformationDataRecord second;
    second.GachaPoolDataId = 2;
    second.Count = 12'000'000'000;
    second.CeilingCounts = {4, 9};
    PlayerGachaInformationDataRecord unknown;
    unknown.GachaPoolDataId = 99;
    platform::LogCapture log;
    // Refresh replaces what is held instead of merging: pool 1 was added before but is not in the
    // list, so it must be gone. Pool 99 has no row and is skipped with a log message, leaving one
    // entry.
    Player().Gacha()->Refresh(std::vector{second, unknown});

    EXPECT_EQ(Player().Gacha()->GetByDataId(Pool(1)), nullptr);
    ASSERT_EQ(Player().Gacha()->Values().size(), 1u);
    const PlayerGachaInformation& held = *Player().Gacha()->GetByDataId(Pool(2));
    EXPECT_EQ(held.Count(), 12'000'000'000);
    EXPECT_EQ(held.CeilingCounts(), (std::vector<std::int64_t>{4, 9}));
    EXPECT_TRUE(log.Contains("gacha pool 99"));
}

TEST_F(PatrolShopGachaProductTest, PeriodProductDailyRewardCountsUtcDatesSinceTheLastReward) {
    SetServerTime(At(0, 1, 0, 10));
    struct Case {
        const char* what;
        int product;
        DateTime lastRewardAt;
        int days;
        std::int64_t dia;
    };
    // Calendar dates are counted, not spans of 24 hours. At 00:01 on the 10th a reward taken at
    // 23:59 on the 9th is two minutes old yet gives 1 day, and noon on the 7th gives 3. The
    // diamonds are days times 50, so 3 days make 150; the 999 row of the same group is not added.
    // Product 42 is rewardable for 2 days but yields 0, as its group has no rows.
    const Case cases[] = {
        {"yesterday at 23:59", 41, At(23, 59, 0, 9), 1, 50},
        {"today at 00:00", 41, At(0, 0, 0, 10), 0, 0},
        {"three dates back", 41, At(12, 0, 0, 7), 3, 150},
        {"stored later than the server time", 41, At(8, 0, 0, 12), 0, 0},
        {"a daily group without rows", 42, At(12, 0, 0, 8), 2, 0},
    };
    for (const Case& c : cases) {
        const PlayerPeriodProduct& product = PeriodProduct(c.product, c.lastRewardAt, At(0, 0, 0, 20));
        EXPECT_EQ(product.DailyRewardableDays(), c.days) << c.what;
        EXPECT_EQ(product.DailyRewardable(), c.days > 0) << c.what;
        EXPECT_EQ(product.DailyRewardDia(), c.dia) << c.what;
    }
}

TEST_F(PatrolShopGachaProductTest, ExpiredPeriodProductsStillRaiseTheLimitsButAreNoLongerInEffect) {
    EXPECT_EQ(Player().PeriodProduct()->AddMaxEnergy(), 0);
    EXPECT_EQ(Player().PeriodProduct()->GetAddedImmediatelyPatrolCount(), 0);
    EXPECT_EQ(Player().PeriodProduct()->GetAddedPatrolRate(), 0.0f);

    const DateTime expiry = At(15, 0, 0);
    // This reference is used after two more products are added, so held products must keep their
    // address when the component grows.
    const PlayerPeriodProduct& pass = PeriodProduct(41, At(0, 0, 0), expiry);
    PeriodProduct(42, At(0, 0, 0), At(0, 0, 0, 30));
    PlayerPeriodProductDataRecord unknown;
    unknown.PeriodProductDataId = 49;
    Player().PeriodProduct()->AddOrUpdate(unknown);

    // The expiry itself is already outside the period: in effect one tick before 15:00, no longer
    // at 15:00.
    SetServerTime(expiry - kTick);
    EXPECT_TRUE(pass.IsEffect());
    SetServerTime(expiry);
    EXPECT_FALSE(pass.IsEffect());
    platform::LogCapture log;
    // The clock now stands at the expiry of 41, yet its values still count: 5 + 3 energy, 2 + 1
    // patrols and 0.25 + 0.5 rate. Product 49 has no row, adds nothing and is logged while the
    // totals are read.
    EXPECT_EQ(Player().PeriodProduct()->AddMaxEnergy(), 8);
    EXPECT_EQ(Player().PeriodProduct()->GetAddedImmediatelyPatrolCount(), 3);
    EXPECT_FLOAT_EQ(Player().PeriodProduct()->GetAddedPatrolRate(), 0.75f);
    EXPECT_TRUE(log.Contains("period product 49"));
}

TEST_F(PatrolShopGachaProductTest, AccountLevelRewardsAreClaimableOnReachedLevelsNotYetTaken) {
    PlayerSpec spec;
    spec.Level = 3;
    Player().Spec()->HandleLoginResult(spec);
    // Only the normal product 61 is held, with its level 1 reward already taken. Premium product
    // 62 is not held, which is why the premium column below is false throughout.
    Player().AccountLevelProduct()->AddOrUpdate(PlayerAccountLevelProductDataRecord{61, 1, 0, {1}});
    // The first field ties a flag to a reward row: 702 is the row of level 2, so its free reward
    // is taken. The flag for 703 carries a value, so level 3 stays claimable.
    Player().RewardFlag()->AddOrUpdate(
        PlayerRewardFlagDataRecord{702, 1, true, 0, RewardFlagType::AccountLevelProductRewardFree, ""});
    Player().RewardFlag()->AddOrUpdate(
        PlayerRewardFlagDataRecord{703, 2, true, 0, RewardFlagType::AccountLevelProductRewardFree, "other"});

    struct Case {
        const char* what;
        int level;
        bool free, normal, premium;
    };
    // The account level is 3, so the row of level 6 is out of reach, and level 0 is reached but
    // has no row to claim.
    const Case cases[] = {
        {"a reached level whose normal reward was taken", 1, true, false, false},
        {"a reached level whose free reward was taken", 2, false, true, false},
        {"a free flag with a value does not count", 3, true, true, false},
        {"a reward row above the account level", 6, false, false, false},
        {"a reached level without a reward row", 0, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Player().AccountLevelProduct()->EnsureFreeReward(c.level), c.free) << c.what;
        EXPECT_EQ(Player().AccountLevelProduct()->EnsureNormalReward(c.level), c.normal) << c.what;
        EXPECT_EQ(Player().AccountLevelProduct()->EnsurePremiumReward(c.level), c.premium) << c.what;
    }

    const PlayerAccountLevelProduct& normal = *Player().AccountLevelProduct()->GetByDataId(61);
    // The list follows the level range of the product, 1 to 10, and not the account level, so the
    // reward of level 6 is included.
    ASSERT_EQ(normal.RewardDatas().size(), 4u);
    EXPECT_EQ(normal.RewardDatas().back()->Id, 706);
    // Level 2 was claimable as a normal reward before; once the products are cleared it no longer
    // is, so the claim depends on holding the product. The reference above must not be used from
    // here on.
    Player().AccountLevelProduct()->Clear();
    EXPECT_TRUE(Player().AccountLevelProduct()->Values().empty());
    EXPECT_FALSE(Player().AccountLevelProduct()->EnsureNormalReward(2));
}

}  // namespace
}  // namespace tqv::test
