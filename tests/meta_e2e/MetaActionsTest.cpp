// Every meta-game action once, for a new account on the real server: after each reply the client
// holds what the server keeps, and a request refused for too little currency changes neither side.
// Developer commands set the stage where a new account cannot act yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "MetaE2eFixture.h"
#include "data/CurrencyType.h"
#include "data/QuestType.h"
#include "packets/CheatReplyPackets/CheatGearAddResult.h"
#include "packets/CheatReplyPackets/CheatMailRewardResult.h"
#include "packets/CheatRequestPackets/CheatAccountSetLevel.h"
#include "packets/CheatRequestPackets/CheatChapterClear.h"
#include "packets/CheatRequestPackets/CheatCurrencyAdd.h"
#include "packets/CheatRequestPackets/CheatCurrencyAllZero.h"
#include "packets/CheatRequestPackets/CheatGearAdd.h"
#include "packets/CheatRequestPackets/CheatLoginDays.h"
#include "packets/CheatRequestPackets/CheatMailReward.h"
#include "packets/CheatRequestPackets/CheatPatrolTime.h"
#include "packets/CheatRequestPackets/CheatQuestTypeValue.h"
#include "packets/ReplyPackets/GachaByKeyResult.h"
#include "packets/ReplyPackets/GachaFreeResult.h"
#include "packets/ReplyPackets/GachaResult.h"
#include "packets/ReplyPackets/PlayerAchievementCompleteResult.h"
#include "packets/RequestPackets/EnergyPurchaseByAdvertisement.h"
#include "packets/RequestPackets/EnergyPurchaseByDiamond.h"
#include "packets/RequestPackets/Gacha.h"
#include "packets/RequestPackets/GachaByKey.h"
#include "packets/RequestPackets/GachaFree.h"
#include "packets/RequestPackets/GachaTen.h"
#include "packets/RequestPackets/PlayerAchievementComplete.h"
#include "packets/RequestPackets/PlayerAttendancePointReward.h"
#include "packets/RequestPackets/PlayerAttendanceReward.h"
#include "packets/RequestPackets/PlayerBuddyEquip.h"
#include "packets/RequestPackets/PlayerBuddyUnlock.h"
#include "packets/RequestPackets/PlayerDailyQuestComplete.h"
#include "packets/RequestPackets/PlayerDailyQuestPointReward.h"
#include "packets/RequestPackets/PlayerDailyShopBuy.h"
#include "packets/RequestPackets/PlayerDailyShopFreeDia.h"
#include "packets/RequestPackets/PlayerEvolve.h"
#include "packets/RequestPackets/PlayerGearEquip.h"
#include "packets/RequestPackets/PlayerGearGradeUp.h"
#include "packets/RequestPackets/PlayerGearLevelUp.h"
#include "packets/RequestPackets/PlayerGearUnequip.h"
#include "packets/RequestPackets/PlayerMailRead.h"
#include "packets/RequestPackets/PlayerMailRefresh.h"
#include "packets/RequestPackets/PlayerMailReward.h"
#include "packets/RequestPackets/PlayerPatrolCheck.h"
#include "packets/RequestPackets/PlayerPatrolGet.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopBuy.h"
#include "packets/RequestPackets/PlayerPatrolGoldShopFree.h"
#include "packets/RequestPackets/PlayerWeeklyQuestComplete.h"
#include "packets/RequestPackets/PlayerWeeklyQuestPointReward.h"

namespace tqv::test {
namespace {

// Rows of the shipped tables the scenarios use.
constexpr int kStartingWeapon = 601;        // Common, worn by a new account; two more merge into it
// One pool serves the diamond, ten-draw, key and free scenarios, so the ways of paying are tried
// against the same table row.
constexpr int kPaidPool = 4;                // free once a day, opened by diamonds or a silver key
// Opened in the scenario with every currency at zero, where neither a free draw nor a key should
// offer another way in.
constexpr int kDiamondPool = 6;             // diamonds only
constexpr int kFirstEvolve = 1;             // account level 1, gold only
constexpr int kBuddySlotEvolve = 2;         // opens the first buddy slot
constexpr int kEvolveLevel = 3;             // the level that opens the evolve content
constexpr int kDiamondBuddy = 1;            // unlocked for 100 diamonds
constexpr int kPaidPatrolGold = 2;          // 40 diamonds
constexpr int kLoginDailyQuest = 1;         // done by the login itself
// The LevelUp helper is enough to finish it, so a scenario that claims this quest raises a gear
// first.
constexpr int kGearEnhanceDailyQuest = 4;   // done by one gear level
constexpr int kFirstDailyPointReward = 1;   // 20 points: two daily quests
constexpr int kLoginWeeklyQuest = 1;        // five logins
constexpr int kDiamondWeeklyQuest = 6;      // 500 diamonds used
constexpr int kFirstWeeklyPointReward = 1;  // 40 points: two weekly quests
constexpr int kFirstKillAchievement = 1;    // 100 monsters
constexpr int kFirstAttendanceDay = 1;
constexpr int kThirdDayAttendancePoint = 1;  // login days ending in 3

// Starts every test with a signed-in new account. The helpers build one request each and send it
// through Step, so staging is held to the same rule as the action under test: it must succeed and
// leave client and server equal. A mismatch is therefore reported at the step that caused it.
class MetaActions : public MetaE2e {
protected:
    // A failed ASSERT in the base SetUp returns from that function only, so the check here keeps
    // the sign-in from running without a server or a started client. A fatal failure inside the
    // sign-in itself makes the framework skip the test body.
    void SetUp() override {
        MetaE2e::SetUp();
        if (!HasFatalFailure())
            LogInNewAccount();
    }

    // The id of the nth gear of that grade row the client holds, by id; 0 after a failure.
    static std::int64_t GearId(int gearGradeDataId, std::size_t nth = 0) {
        // Several gears can share one table row, as the two staged for a merge do, so the row
        // alone does not name a gear. With ids 12 and 7 held for the row, nth 0 gives 7 and nth 1
        // gives 12; nth 2 is a failure.
        std::vector<std::int64_t> ids;
        for (const PlayerGear* gear : Player().Gear()->Values()) {
            if (gear->GetRecord().DataId == gearGradeDataId)
                ids.push_back(gear->GetRecord().Id);
        }
        // Sorting makes nth independent of the order in which the client's container hands out its
        // gears.
        std::sort(ids.begin(), ids.end());
        if (nth < ids.size())
            return ids[nth];
        // The failure is not fatal and the test runs on with id 0, so callers that need a real
        // gear check for 0 themselves.
        ADD_FAILURE() << "the client holds no gear " << nth << " of row " << gearGradeDataId;
        return 0;
    }

    // The id of the client's record of that table row; 0 after a failure.
    template <class Entity>
    static std::int64_t IdOfRow(const std::vector<Entity*>& held, int dataId, const char* kind) {
        // DataId names the table row and Id the account's own record of it. Claims and equips
        // carry the latter, which differs per account and has to be looked up. The first match
        // wins.
        for (const Entity* entity : held) {
            if (entity->GetRecord().DataId == dataId)
                return entity->GetRecord().Id;
        }
        ADD_FAILURE() << "the client holds no " << kind << " of row " << dataId;
        return 0;
    }

    // A currency without a record counts as 0 and raises no failure, so before and after amounts
    // can be compared even when the first grant creates the record. Take the earlier amount before
    // the Step, because the reply changes what the client holds.
    static std::int64_t Amount(CurrencyType type) {
        for (const PlayerCurrency* currency : Player().Currency()->Values()) {
            if (currency->GetRecord().CurrencyType == type)
                return currency->GetRecord().Amount;
        }
        return 0;
    }

    // Returns a copy, so the result does not change with later replies. An empty result is a valid
    // answer: the merge scenario uses it to show that the materials are gone.
    static std::optional<PlayerGearDataRecord> HeldGear(std::int64_t id) {
        for (const PlayerGear* gear : Player().Gear()->Values()) {
            if (gear->GetRecord().Id == id)
                return gear->GetRecord();
        }
        return std::nullopt;
    }

    // Looks for the gear id in the second half of each slot entry. Without an equip record the
    // answer is false, the same as for a gear that is not worn.
    static bool IsWorn(std::int64_t gearId) {
        const auto& equip = Player().Gear()->GearEquip();
        return equip && std::any_of(equip->EquipInformations.begin(), equip->EquipInformations.end(),
                                    [&](const auto& worn) { return worn.second == gearId; });
    }

    // The number of draws a gacha reply shows; -1 for another reply.
    template <class Reply>
    static int DrawsOf(const ReplyPacket& reply) {
        // The cast gives null for another reply class, which becomes -1 and stays distinct from a
        // gacha reply with an absent or empty result list, which counts as 0.
        const auto* result = dynamic_cast<const Reply*>(&reply);
        return result ? static_cast<int>(
                            result->Results.value_or(std::vector<ValuableDropResultDataRecord>{}).size())
                      : -1;
    }

    // An id the client does not hold gives false, the same as a record not yet rewarded. Daily
    // quests and mails share this check because both records carry Id and IsReward.
    template <class Entity>
    static bool IsRewarded(const std::vector<Entity*>& held, std::int64_t id) {
        return std::any_of(held.begin(), held.end(), [&](const Entity* entity) {
            return entity->GetRecord().Id == id && entity->GetRecord().IsReward;
        });
    }

    // The quest type goes into the step name, so a scenario that stages two values shows which one
    // failed.
    void StageQuestValue(QuestType type, std::int64_t amount) {
        CheatRequestPackets::CheatQuestTypeValue value;
        value.QuestType = type;
        value.Amount = amount;
        Step("CheatQuestTypeValue " + std::string(EnumName(type)), value);
    }

    // The gear the cheat added, by the server's reply; 0 when none was added.
    std::int64_t StageGear(int gearGradeDataId) {
        // The reply belongs to the fixture and is dropped when the next request is sent, so the id
        // is taken out here and no pointer into the reply leaves this method.
        CheatRequestPackets::CheatGearAdd add;
        add.GearGradeDataId = gearGradeDataId;
        const auto* added =
            dynamic_cast<const CheatReplyPackets::CheatGearAddResult*>(&Step("CheatGearAdd", add));
        return added && added->PlayerGearDataRecord ? added->PlayerGearDataRecord->Id : 0;
    }

    // Evolve scenarios call this first, since a new account's level does not open that content
    // yet.
    void StageLevel(int level) {
        CheatRequestPackets::CheatAccountSetLevel set;
        set.Level = level;
        Step("CheatAccountSetLevel", set);
    }

    // Steps are taken in table order by the callers: row 1 before row 2.
    void Evolve(int evolveDataId) {
        RequestPackets::PlayerEvolve evolve;
        evolve.EvolveDataId = evolveDataId;
        Step("PlayerEvolve " + std::to_string(evolveDataId), evolve);
    }

    void LevelUp(std::int64_t gearId) {
        RequestPackets::PlayerGearLevelUp levelUp;
        levelUp.GearId = gearId;
        Step("PlayerGearLevelUp", levelUp);
    }

    // The mail the developer command sent, by the server's reply; 0 when none was sent.
    std::int64_t StageMail() {
        // As with a staged gear, the id is copied out before the next request replaces the reply.
        // The reward claim needs this id.
        const auto* sent = dynamic_cast<const CheatReplyPackets::CheatMailRewardResult*>(
            &Step("CheatMailReward", CheatRequestPackets::CheatMailReward{}));
        return sent && sent->PlayerMailDataRecord ? sent->PlayerMailDataRecord->Id : 0;
    }

    // Claims the daily quest of that row; the claim sent.
    RequestPackets::PlayerDailyQuestComplete CompleteDailyQuest(int row) {
        // When the client holds no such quest, the claim still goes out with id 0; callers see
        // that in the returned claim. Step takes its own copy of the request, so the one returned
        // here is intact and can be sent a second time.
        RequestPackets::PlayerDailyQuestComplete complete;
        complete.DailyQuestId = IdOfRow(Player().DailyQuest()->Values(), row, "daily quest");
        Step("PlayerDailyQuestComplete " + std::to_string(row), complete);
        return complete;
    }

    // A claim whose reward the client then holds one more reward flag for.
    template <class Request>
    void ExpectFlagAdded(const std::string& step, const Request& claim) {
        // The count has to be read before the claim is sent. Only growth is checked here; whether
        // the flags match the server's is covered by the comparison inside Step.
        const std::size_t flags = Player().RewardFlag()->Values().size();
        Step(step, claim);
        EXPECT_GT(Player().RewardFlag()->Values().size(), flags) << step;
    }
};

// Uses the base fixture because the sign-in is itself the subject: MetaActions would already have
// signed in during SetUp, without the comparisons after the terms and after the run's start.
TEST_F(MetaE2e, NewAccountLogsInAndBothSidesAgreeAfterEachReply) {
    LogInNewAccount(true);
}

// The client is not restarted here, so the login reply has to replace an account that is already
// filled and has changed since the first login.
TEST_F(MetaActions, ALoginAgainAfterAnActionHoldsWhatTheServerKeeps) {
    LevelUp(GearId(kStartingWeapon));
    LogInAgain();
}

// The actions touch many kinds of record, among them buddies, gears, currencies, the shop, refill
// counters, reward flags, quests and mails, so that the login reply has to bring back more than a
// new account's defaults.
TEST_F(MetaActions, TheNextLaunchAfterManyActionsHoldsWhatTheServerKeeps) {
    RequestPackets::PlayerBuddyUnlock unlock;
    unlock.BuddyDataId = kDiamondBuddy;
    Step("PlayerBuddyUnlock", unlock);
    LevelUp(GearId(kStartingWeapon));
    RequestPackets::GachaByKey gacha;
    gacha.GachaPoolDataId = kPaidPool;
    Step("GachaByKey", gacha);
    RequestPackets::PlayerDailyShopBuy buy;
    buy.Index = 0;
    Step("PlayerDailyShopBuy", buy);
    Step("PlayerPatrolGoldShopFree", RequestPackets::PlayerPatrolGoldShopFree{});
    Step("EnergyPurchaseByAdvertisement", RequestPackets::EnergyPurchaseByAdvertisement{});
    RequestPackets::PlayerAttendanceReward attendance;
    attendance.DataId = kFirstAttendanceDay;
    Step("PlayerAttendanceReward", attendance);
    CompleteDailyQuest(kLoginDailyQuest);
    RequestPackets::PlayerMailReward mail;
    mail.MailId = StageMail();
    // Without a mail the claim would go out with id 0, so the scenario stops here.
    ASSERT_NE(mail.MailId, 0);
    Step("PlayerMailReward", mail);

    // The user hash is built from the process id and the test name, so the restarted client signs
    // in to the same account, and the fixture still compares against the same account id.
    RestartClient();
    // If old gears survived the restart, the last comparison could pass on leftover data instead
    // of what the login reply brought.
    ASSERT_TRUE(Player().Gear()->Values().empty()) << "the new launch starts from nothing";
    LogInAgain();
}

TEST_F(MetaActions, UnequipAndEquipTheStartingWeapon) {
    // The weapon is worn from the start, so it is taken off first; equipping it straight away
    // would show no change.
    const std::int64_t weapon = GearId(kStartingWeapon);
    ASSERT_NE(weapon, 0);
    RequestPackets::PlayerGearUnequip unequip;
    unequip.GearId = weapon;
    Step("PlayerGearUnequip", unequip);
    EXPECT_FALSE(IsWorn(weapon));
    RequestPackets::PlayerGearEquip equip;
    equip.GearId = weapon;
    Step("PlayerGearEquip", equip);
    EXPECT_TRUE(IsWorn(weapon));
}

TEST_F(MetaActions, LevelUpTheStartingWeapon) {
    const std::int64_t weapon = GearId(kStartingWeapon);
    ASSERT_NE(weapon, 0);
    LevelUp(weapon);
    // One level up must give level 2. A gear that has vanished is read as a default record, so the
    // check reports it without reading an empty optional.
    EXPECT_EQ(HeldGear(weapon).value_or(PlayerGearDataRecord{}).Level, 2);
}

TEST_F(MetaActions, MergeTwoGearsIntoTheStartingWeapon) {
    // Looked up before the other two are staged, while they cannot yet be mistaken for the target:
    // all three share row 601.
    const std::int64_t target = GearId(kStartingWeapon);
    const std::int64_t first = StageGear(kStartingWeapon);
    const std::int64_t second = StageGear(kStartingWeapon);
    ASSERT_NE(target, 0);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    RequestPackets::PlayerGearGradeUp merge;
    merge.GearId = target;
    // The two staged gears are the whole material, since the joker count is zero.
    merge.MaterialGearIds = {first, second};
    merge.MaterialJokerCurrencyCount = 0;
    Step("PlayerGearGradeUp", merge);
    // The target keeps its id while its row moves from 601 to 602, so the gear is looked up by id
    // and its row compared.
    EXPECT_EQ(HeldGear(target).value_or(PlayerGearDataRecord{}).DataId, kStartingWeapon + 1)
        << "one grade up";
    EXPECT_FALSE(HeldGear(first));
    EXPECT_FALSE(HeldGear(second));
}

TEST_F(MetaActions, GachaPaidWithDiamonds) {
    RequestPackets::Gacha gacha;
    gacha.GachaPoolDataId = kPaidPool;
    const std::int64_t diamonds = Amount(CurrencyType::Diamond);
    EXPECT_EQ(DrawsOf<ReplyPackets::GachaResult>(Step("Gacha", gacha)), 1);
    // Only a fall in the balance is checked, not the price; that both sides hold the same amount
    // is already checked by Step.
    EXPECT_LT(Amount(CurrencyType::Diamond), diamonds);
}

TEST_F(MetaActions, GachaOfTenDraws) {
    StageCurrency(CurrencyType::Diamond, 1350);
    RequestPackets::GachaTen gacha;
    gacha.GachaPoolDataId = kPaidPool;
    // Ten draws come back in the same reply class as a single one, so the number of results is
    // what tells them apart.
    EXPECT_EQ(DrawsOf<ReplyPackets::GachaResult>(Step("GachaTen", gacha)), 10);
}

TEST_F(MetaActions, GachaPaidWithAKey) {
    RequestPackets::GachaByKey gacha;
    gacha.GachaPoolDataId = kPaidPool;
    const std::int64_t keys = Amount(CurrencyType::GachaKeySilver);
    EXPECT_EQ(DrawsOf<ReplyPackets::GachaByKeyResult>(Step("GachaByKey", gacha)), 1);
    // A draw costs exactly one key, so this balance is checked to the unit, unlike the diamonds of
    // the paid draw.
    EXPECT_EQ(Amount(CurrencyType::GachaKeySilver), keys - 1);
}

TEST_F(MetaActions, GachaForFree) {
    RequestPackets::GachaFree gacha;
    gacha.GachaPoolDataId = kPaidPool;
    const std::int64_t diamonds = Amount(CurrencyType::Diamond);
    EXPECT_EQ(DrawsOf<ReplyPackets::GachaFreeResult>(Step("GachaFree", gacha)), 1);
    // At least, not equal: a draw that itself hands out diamonds must not fail the check.
    EXPECT_GE(Amount(CurrencyType::Diamond), diamonds) << "nothing paid";
}

TEST_F(MetaActions, DailyShopBuyOfTheFirstSlot) {
    RequestPackets::PlayerDailyShopBuy buy;
    buy.Index = 0;
    Step("PlayerDailyShopBuy", buy);
    const PlayerDailyShop* shop = Player().DailyShop()->Value();
    // Stops the test before front() is called on a missing or empty product list. Index 0 in the
    // request is the front of this list.
    ASSERT_TRUE(shop && shop->GetRecord().DailyShopProducts && !shop->GetRecord().DailyShopProducts->empty());
    EXPECT_TRUE(shop->GetRecord().DailyShopProducts->front().IsBuy);
}

TEST_F(MetaActions, DailyShopFreeDiamonds) {
    const std::int64_t diamonds = Amount(CurrencyType::Diamond);
    Step("PlayerDailyShopFreeDia", RequestPackets::PlayerDailyShopFreeDia{});
    EXPECT_GT(Amount(CurrencyType::Diamond), diamonds);
}

TEST_F(MetaActions, PatrolGoldShopBuy) {
    RequestPackets::PlayerPatrolGoldShopBuy buy;
    buy.GameShopDataId = kPaidPatrolGold;
    const std::int64_t gold = Amount(CurrencyType::Gold);
    Step("PlayerPatrolGoldShopBuy", buy);
    EXPECT_GT(Amount(CurrencyType::Gold), gold);
}

TEST_F(MetaActions, PatrolGoldShopFree) {
    const std::int64_t gold = Amount(CurrencyType::Gold);
    Step("PlayerPatrolGoldShopFree", RequestPackets::PlayerPatrolGoldShopFree{});
    EXPECT_GT(Amount(CurrencyType::Gold), gold);
}

TEST_F(MetaActions, EnergyRefillByDiamonds) {
    Step("EnergyPurchaseByDiamond", RequestPackets::EnergyPurchaseByDiamond{});
    // The counter of a new account starts at 0, so one refill makes it 1.
    EXPECT_EQ(Player().Spec()->EnergyDiaPurchaseCount(), 1);
}

TEST_F(MetaActions, EnergyRefillByAdvertisement) {
    Step("EnergyPurchaseByAdvertisement", RequestPackets::EnergyPurchaseByAdvertisement{});
    EXPECT_EQ(Player().Spec()->EnergyAdPurchaseCount(), 1);
}

TEST_F(MetaActions, PatrolCheckAndClaimAfterAnHour) {
    CheatRequestPackets::CheatChapterClear clear;
    clear.Chapter = 1;
    Step("CheatChapterClear", clear);
    CheatRequestPackets::CheatPatrolTime time;
    time.Hours = 1;
    time.Minutes = 0;
    Step("CheatPatrolTime", time);
    Step("PlayerPatrolCheck", RequestPackets::PlayerPatrolCheck{});
    // Read after the staging and the check, so that gold from those steps cannot pass for the
    // patrol's yield.
    const std::int64_t gold = Amount(CurrencyType::Gold);
    Step("PlayerPatrolGet", RequestPackets::PlayerPatrolGet{});
    EXPECT_GT(Amount(CurrencyType::Gold), gold) << "an hour of patrol yields gold";
}

TEST_F(MetaActions, DailyQuestClaimOfTheLogin) {
    const std::int64_t quest = CompleteDailyQuest(kLoginDailyQuest).DailyQuestId;
    ASSERT_NE(quest, 0);
    EXPECT_TRUE(IsRewarded(Player().DailyQuest()->Values(), quest));
}

TEST_F(MetaActions, DailyQuestPointRewardAfterTwoQuests) {
    // Finishes the second quest of the loop below; the first was finished by the login. Both must
    // be claimed before the point reward, which asks for 20 points.
    LevelUp(GearId(kStartingWeapon));
    for (const int row : {kLoginDailyQuest, kGearEnhanceDailyQuest})
        ASSERT_NE(CompleteDailyQuest(row).DailyQuestId, 0);
    RequestPackets::PlayerDailyQuestPointReward reward;
    reward.DailyQuestRewardDataId = kFirstDailyPointReward;
    ExpectFlagAdded("PlayerDailyQuestPointReward", reward);
}

TEST_F(MetaActions, WeeklyQuestClaimsAndPointReward) {
    // The amounts meet the two quests' goals exactly: five logins and 500 diamonds used.
    StageQuestValue(QuestType::Login, 5);
    StageQuestValue(QuestType::UseDiamond, 500);
    for (const int row : {kLoginWeeklyQuest, kDiamondWeeklyQuest}) {
        RequestPackets::PlayerWeeklyQuestComplete complete;
        complete.WeeklyQuestId = IdOfRow(Player().WeeklyQuest()->Values(), row, "weekly quest");
        ASSERT_NE(complete.WeeklyQuestId, 0);
        Step("PlayerWeeklyQuestComplete " + std::to_string(row), complete);
    }
    // Sent after both claims, because the first reward row needs the 40 points the two quests give
    // together.
    RequestPackets::PlayerWeeklyQuestPointReward reward;
    reward.WeeklyQuestRewardDataId = kFirstWeeklyPointReward;
    ExpectFlagAdded("PlayerWeeklyQuestPointReward", reward);
}

TEST_F(MetaActions, AchievementClaimAfterAHundredKills) {
    StageQuestValue(QuestType::MonsterKill, 100);
    RequestPackets::PlayerAchievementComplete complete;
    complete.AchievementId = IdOfRow(Player().Achievement()->Values(), kFirstKillAchievement, "achievement");
    ASSERT_NE(complete.AchievementId, 0);
    const auto* granted = dynamic_cast<const ReplyPackets::PlayerAchievementCompleteResult*>(
        &Step("PlayerAchievementComplete", complete));
    // Guards the next line against a null pointer when another reply class arrives. There, an
    // absent reward list counts as empty and fails too.
    ASSERT_TRUE(granted);
    EXPECT_FALSE(granted->RewardDataRecords.value_or(std::vector<RewardDataRecord>{}).empty());
}

TEST_F(MetaActions, AttendanceRewardOfTheFirstDay) {
    RequestPackets::PlayerAttendanceReward reward;
    reward.DataId = kFirstAttendanceDay;
    ExpectFlagAdded("PlayerAttendanceReward", reward);
}

TEST_F(MetaActions, AttendancePointRewardOnTheThirdDay) {
    CheatRequestPackets::CheatLoginDays days;
    // Day 3 meets the row's condition of login days ending in 3, which a new account does not
    // reach by itself.
    days.LoginDays = 3;
    Step("CheatLoginDays", days);
    RequestPackets::PlayerAttendancePointReward reward;
    reward.DataId = kThirdDayAttendancePoint;
    ExpectFlagAdded("PlayerAttendancePointReward", reward);
}

TEST_F(MetaActions, MailReadAndReward) {
    const std::int64_t mail = StageMail();
    ASSERT_NE(mail, 0) << "the developer command sends a mail with a reward";
    Step("PlayerMailRefresh", RequestPackets::PlayerMailRefresh{});
    RequestPackets::PlayerMailRead read;
    read.MailIds = {mail};
    Step("PlayerMailRead", read);
    RequestPackets::PlayerMailReward reward;
    reward.MailId = mail;
    // Read just before the claim, so that the rise can only come from the mail's reward.
    const std::int64_t diamonds = Amount(CurrencyType::Diamond);
    Step("PlayerMailReward", reward);
    EXPECT_TRUE(IsRewarded(Player().Mail()->Values(), mail));
    EXPECT_GT(Amount(CurrencyType::Diamond), diamonds);
}

TEST_F(MetaActions, EvolveTheFirstStep) {
    // The content opens at level 3 although the first step itself asks only for level 1, so the
    // level has to be raised first.
    StageLevel(kEvolveLevel);
    Evolve(kFirstEvolve);
    EXPECT_NE(IdOfRow(Player().Evolve()->Values(), kFirstEvolve, "evolve step"), 0);
}

TEST_F(MetaActions, BuddyUnlockAndEquipInTheFirstSlot) {
    StageLevel(kEvolveLevel);
    Evolve(kFirstEvolve);
    // Opens the slot the buddy is equipped in further down; the step before it comes first in the
    // table.
    Evolve(kBuddySlotEvolve);
    RequestPackets::PlayerBuddyUnlock unlock;
    unlock.BuddyDataId = kDiamondBuddy;
    Step("PlayerBuddyUnlock", unlock);
    RequestPackets::PlayerBuddyEquip equip;
    // Possible only after the unlock, which creates the client's record. The equip request takes
    // that record's id, not table row 1.
    equip.BuddyId = IdOfRow(Player().Buddy()->Values(), kDiamondBuddy, "buddy");
    ASSERT_NE(equip.BuddyId, 0);
    equip.SlotIdx = 0;
    Step("PlayerBuddyEquip", equip);
    const auto& worn = Player().Gear()->GearEquip();
    ASSERT_TRUE(worn && !worn->EquipBuddyIds.empty());
    EXPECT_EQ(worn->EquipBuddyIds.front(), equip.BuddyId);
}

TEST_F(MetaActions, EnergyRefillRefusedWithoutDiamondsChangesNeitherSide) {
    // A negative amount takes diamonds away. Step still demands success, so both sides agree on
    // the balance from which the refusal starts.
    StageCurrency(CurrencyType::Diamond, -1'000'000'000);
    ExpectRefused("EnergyPurchaseByDiamond", RequestPackets::EnergyPurchaseByDiamond{},
                  ReplyCode::FailedNotEnoughCurrency);
}

TEST_F(MetaActions, PurchasesRefusedAfterEveryCurrencyWentToZeroChangeNeitherSide) {
    // One command sets the stage for three refusals. Each must leave both sides unchanged, so the
    // next starts from the same empty balances.
    Step("CheatCurrencyAllZero", CheatRequestPackets::CheatCurrencyAllZero{});
    RequestPackets::Gacha gacha;
    gacha.GachaPoolDataId = kDiamondPool;
    ExpectRefused("Gacha", gacha, ReplyCode::FailedNotEnoughCurrency);
    RequestPackets::PlayerBuddyUnlock unlock;
    unlock.BuddyDataId = kDiamondBuddy;
    ExpectRefused("PlayerBuddyUnlock", unlock, ReplyCode::FailedNotEnoughCurrency);
    RequestPackets::PlayerPatrolGoldShopBuy buy;
    buy.GameShopDataId = kPaidPatrolGold;
    ExpectRefused("PlayerPatrolGoldShopBuy", buy, ReplyCode::FailedNotEnoughCurrency);
}

// Each first claim must succeed through Step; the same request is then sent again and must be
// refused. Both calls take the request by value, so one object serves for both. The expected code
// depends on the kind: a cool time for the free draw, a maximum count for the shop slot, and
// already existing for attendance, quest and mail.
TEST_F(MetaActions, ASecondClaimIsRefusedAndChangesNeitherSide) {
    RequestPackets::GachaFree gacha;
    gacha.GachaPoolDataId = kPaidPool;
    Step("GachaFree", gacha);
    ExpectRefused("GachaFree again", gacha, ReplyCode::FailedCoolTime);

    RequestPackets::PlayerDailyShopBuy buy;
    buy.Index = 0;
    Step("PlayerDailyShopBuy", buy);
    ExpectRefused("PlayerDailyShopBuy again", buy, ReplyCode::FailedMaxCount);

    RequestPackets::PlayerAttendanceReward attendance;
    attendance.DataId = kFirstAttendanceDay;
    Step("PlayerAttendanceReward", attendance);
    ExpectRefused("PlayerAttendanceReward again", attendance, ReplyCode::FailedAlreadyExist);

    // The argument is evaluated before the call, so the first claim is sent and applied before
    // ExpectRefused takes its snapshots. The claim it returns is then the second one sent.
    ExpectRefused("PlayerDailyQuestComplete again", CompleteDailyQuest(kLoginDailyQuest),
                  ReplyCode::FailedAlreadyExist);

    RequestPackets::PlayerMailReward mail;
    mail.MailId = StageMail();
    ASSERT_NE(mail.MailId, 0);
    Step("PlayerMailReward", mail);
    ExpectRefused("PlayerMailReward again", mail, ReplyCode::FailedAlreadyExist);
}

}  // namespace
}  // namespace tqv::test
