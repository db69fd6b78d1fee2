/*
 * Checks how the player's spec component derives current energy from a stored amount, its time
 * stamp and the server clock, and how it reports a level gained at the end of a run. SetUp pins
 * the server clock to kNow, and LoadTables supplies the settings from memory, so a test that
 * expects recovery has to call it before HandleEnergyUpdated. The remaining tests cover counters
 * from a ping, behaviour without tables, and the free patrol offer that follows the day's claim
 * count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "AccountFixture.h"
#include "data/DataManager.h"
#include "data/SettingDataManager.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "platform/EngineLog.h"
#include "support/TestTables.h"

namespace tqv::test {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Every required setting, 0 unless given.
std::string Settings(const std::map<std::string, int>& values) {
    std::vector<std::string> rows;
    // The required names drive the rows, so a key in values that is not among them produces no
    // row.
    for (const auto name : SettingDataManager::kRequiredNames) {
        const auto given = values.find(std::string(name));
        const int value = given == values.end() ? 0 : given->second;
        // The same number fills the int and the long column, so a setting reads alike through
        // either type.
        rows.push_back("<Name>" + std::string(name) + "</Name><IntValue>" + std::to_string(value) +
                       "</IntValue><LongValue>" + std::to_string(value) + "</LongValue>");
    }
    return Table("SettingData", rows);
}

class SpecEnergyTest : public AccountFixture {
protected:
    // The server clock is set after the base set-up and before any energy is stored, because
    // recovery is measured against it.
    void SetUp() override {
        AccountFixture::SetUp();
        Network().UpdateLastPingTime(kNow);
    }

    // Cap 30; period product 7 raises it by 5.
    static void LoadTables(int recoveryMinutes) {
        std::map<std::string, std::string> documents = {
            {"SettingData", Settings({{"MaxEnergy", 30},
                                      {"EnergyRecoveryMinutes", recoveryMinutes},
                                      {"DiamondEnergyPurchaseAmount", 50},
                                      {"EnergyPurchaseDiamondAmount", 20},
                                      {"EnergyPurchaseDiamondMaxCount", 3}})},
            {"PeriodProductData",
             Table("PeriodProductData",
                   {"<Id>7</Id><Duration>30</Duration><MaxEnergyAddAmount>5</MaxEnergyAddAmount>"})},
        };
        // ASSERT_TRUE returns from the enclosing function on failure, which is why this helper has
        // to return void.
        ASSERT_TRUE(DataManager::Initialize("memory", std::make_shared<MemoryReader>(documents)).ok);
    }

    static MyPlayerSpecComponent& Spec() { return *Player().Spec(); }

    static ReplyPackets::GameEndResult GameEnd(int level, std::int64_t exp) {
        ReplyPackets::GameEndResult reply;
        reply.Level = level;
        reply.Exp = exp;
        return reply;
    }

    // Every stamp in these tests is an offset from this one moment, so no result depends on the
    // real clock.
    const DateTime kNow = At(12, 0, 0);
};

// One input state and its expected outcome. The fields now and nextAfterStored are the
// expectations; the latter counts from the stored time, not from the server clock, and nullopt
// means that no further point is due.
struct EnergyCase {
    const char* name;
    int stored;
    DateTime::Duration storedAgo;  // negative: stored ahead of the server clock
    int recoveryMinutes;
    bool holdsCapBonus;
    int now;
    std::optional<DateTime::Duration> nextAfterStored;
};

TEST_F(SpecEnergyTest, EnergyRecoversOnePointPerPeriodUpToTheCap) {
    // With a 5 minute period, 12 minutes contain two whole periods: 10 becomes 12 and the next
    // point falls 15 minutes after the stored time. An amount above the cap stays as it is instead
    // of being cut to 30. A stamp ahead of the clock recovers nothing and never lowers the amount,
    // and its next point is one period after that stamp. A period of 0 recovers nothing and
    // reports the stored time itself.
    const EnergyCase cases[] = {
        {"two periods passed", 10, minutes(12), 5, false, 12, minutes(15)},
        {"one second before a period", 10, minutes(5) - seconds(1), 5, false, 10, minutes(5)},
        {"exactly one period", 10, minutes(5), 5, false, 11, minutes(10)},
        {"stored above the cap", 35, minutes(60), 5, false, 35, std::nullopt},
        {"recovers only to the cap", 29, minutes(120), 5, false, 30, std::nullopt},
        {"stored 3 minutes ahead", 10, -minutes(3), 5, false, 10, minutes(5)},
        {"stored 7 minutes ahead", 10, -minutes(7), 5, false, 10, minutes(5)},
        {"empty and stored ahead", 0, -minutes(700), 5, false, 0, minutes(5)},
        {"no recovery period", 10, minutes(60), 0, false, 10, minutes(0)},
        {"the bonus raises the cap", 29, minutes(120), 5, true, 35,
         std::nullopt},  // last: the product stays held
    };
    for (const EnergyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are loaded again for each row because the recovery period is a setting, and
        // before the energy is stored because that step already calculates with it.
        LoadTables(c.recoveryMinutes);
        if (c.holdsCapBonus)
            Player().PeriodProduct()->AddOrUpdate(
                PlayerPeriodProductDataRecord{kNow + minutes(60), 1, kNow, 7, 77, kNow});
        const DateTime storedAt = kNow - c.storedAgo;

        Spec().HandleEnergyUpdated(c.stored, storedAt);

        EXPECT_EQ(Spec().NowEnergy(), c.now);
        if (c.nextAfterStored)
            EXPECT_EQ(Spec().NextUpdateAt(), storedAt + *c.nextAfterStored);
        else
            EXPECT_EQ(Spec().NextUpdateAt(), std::nullopt);
        // Recovery does not move the stored stamp, even when whole periods have passed.
        EXPECT_EQ(Spec().LastEnergyUpdatedAt(), storedAt);
    }
}

TEST_F(SpecEnergyTest, TheCountFollowsTheServerClockFromTheStoredAmount) {
    LoadTables(5);
    Spec().HandleEnergyUpdated(10, kNow);
    Network().UpdateLastPingTime(kNow + minutes(11));

    // The test recalculates explicitly after moving the clock. Eleven minutes hold two periods, so
    // 10 becomes 12, with the third due at 15.
    Spec().CalculateEnergy();
    EXPECT_EQ(Spec().NowEnergy(), 12);
    EXPECT_EQ(Spec().NextUpdateAt(), kNow + minutes(15));

    Network().UpdateLastPingTime(kNow + minutes(16));
    // Sixteen minutes hold three periods, counted from the stored 10. Had the 12 become the new
    // base with the old stamp, the result would be 15.
    Spec().CalculateEnergy();
    EXPECT_EQ(Spec().NowEnergy(), 13) << "the stored amount stays the base";
}

TEST_F(SpecEnergyTest, TheRefillSettingsAndCountersReadAsStored) {
    LoadTables(5);
    ReplyPackets::PingResult ping;
    // The values differ from one another, so counters read from the wrong field would fail.
    ping.PingPlayerSpec = PingPlayerSpec{2, 1, kNow, 4};
    Player().HandlePingResult(ping);

    EXPECT_EQ(Spec().EnergyAdPurchaseCount(), 2);
    EXPECT_EQ(Spec().EnergyDiaPurchaseCount(), 1);
    EXPECT_EQ(Spec().LoginDays(), 4);
    EXPECT_EQ(Spec().DiamondEnergyPurchaseAmount(), 50);
    EXPECT_EQ(Spec().EnergyPurchaseDiamondAmount(), 20);
    EXPECT_EQ(Spec().EnergyPurchaseDiamondMaxCount(), 3);
    // No period product is held here, so the cap is the plain setting without the extra 5.
    EXPECT_EQ(Spec().MaxEnergy(), 30);
}

TEST_F(SpecEnergyTest, WithoutTablesNothingRecoversAndTheCapIsZero) {
    // The capture has to exist before the first call that looks up a setting, or the error would
    // go unrecorded.
    platform::LogCapture log;
    Spec().HandleEnergyUpdated(4, kNow - minutes(60));

    EXPECT_EQ(Spec().NowEnergy(), 4);
    EXPECT_EQ(Spec().MaxEnergy(), 0);
    EXPECT_EQ(Spec().NextUpdateAt(), std::nullopt);
    EXPECT_TRUE(log.ContainsError("SETTINGS ARE NOT LOADED"));
}

TEST_F(SpecEnergyTest, ARaisedLevelIsReportedOnce) {
    struct Case {
        const char* name;
        int endLevel;
        bool firstAnswer;
    };
    const Case cases[] = {{"higher", 6, true}, {"equal", 5, false}, {"lower", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the level back to 5 for each case without raising the flag itself.
        Spec().SetExpLevel(900, 5);

        Player().HandleGameEndResult(GameEnd(c.endLevel, 1200));

        EXPECT_EQ(Spec().Level(), c.endLevel);
        EXPECT_EQ(Spec().Exp(), 1200);
        // Reading the flag also clears it, so the order of these two calls matters: the first may
        // answer true, the second must not.
        EXPECT_EQ(Spec().IsLevelUp(), c.firstAnswer);
        EXPECT_FALSE(Spec().IsLevelUp());
    }
}

TEST_F(SpecEnergyTest, SettingTheLevelDirectlyRaisesNoFlag) {
    Spec().SetExpLevel(100, 2);
    // A direct jump from 2 to 8 raises nothing; the run's end from 8 to 9 does. The direct change
    // to 12 that follows leaves the raised flag in place until it is read.
    Spec().SetExpLevel(400, 8);
    Spec().HandleGameEndResult(GameEnd(9, 500));
    Spec().SetExpLevel(600, 12);

    EXPECT_TRUE(Spec().IsLevelUp()) << "only the run's end raised it";
    EXPECT_FALSE(Spec().IsLevelUp());
    EXPECT_EQ(Spec().Level(), 12);
}

TEST_F(SpecEnergyTest, TheFreePatrolGoldOfferFollowsTheDaysCount) {
    const std::pair<int, PatrolGoldShopFreeType> cases[] = {{0, PatrolGoldShopFreeType::None},
                                                            {1, PatrolGoldShopFreeType::Advertise},
                                                            {2, PatrolGoldShopFreeType::Max}};
    EXPECT_EQ(Player().DailyInfo()->Value(), nullptr);
    for (const auto& [count, offer] : cases) {
        // Only the count differs between passes, so the offer can depend on nothing else: 0 gives
        // None, 1 Advertise and 2 Max.
        Player().DailyInfo()->AddOrUpdate(PlayerDailyInfoDataRecord{count, 9, 77});
        EXPECT_EQ(Player().DailyInfo()->Value()->GetPatrolGoldShopFreeType(), offer) << count;
    }
}

}  // namespace
}  // namespace tqv::test
