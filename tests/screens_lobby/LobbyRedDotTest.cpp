// The red dots of the lobby's entry buttons and of its page bar: with the account of a new player
// every dot is hidden; each case changes the account so that one rule holds, and after the reply
// layer's refresh exactly that dot shows.
#include "LobbyScreenFixture.h"
#include "account/LobbyRefresh.h"

namespace tqv::test {
namespace {

// Tests the dot rules one at a time against an account on which no rule holds at first. The table
// pairs a change of the account with the path of the one dot it should light. Each run opens the
// lobby, checks that all listed dots are dark, applies the change, calls both refreshes and
// compares the whole list again. A case must therefore avoid meeting a second rule by accident,
// which explains several of its amounts and equipped gears.
class LobbyRedDot : public LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        // Both free draws of the shop's pools taken today, so the shop dot starts hidden.
        for (const int pool : {4, 5}) {
            PlayerGachaInformationDataRecord record;
            record.Id = pool;
            record.GachaPoolDataId = pool;
            record.LastFreeAt = Network().ServerTime();
            Player().Gacha()->AddOrUpdate(record);
        }
    }
};

// The free helpers go through the global instance because the functions in the case table have no
// fixture object to call on.
MyPlayer& Account() {
    return MyPlayer::Instance();
}

// The currency type doubles as the record id, so holding the same type twice replaces the amount
// instead of adding to it.
void Hold(CurrencyType type, std::int64_t amount) {
    PlayerCurrencyDataRecord record;
    record.Id = static_cast<int>(type);
    record.CurrencyType = type;
    record.Amount = amount;
    Account().Currency()->AddOrUpdate(record);
}

// The row id is type * 100 + grade, so 101 is a Common gear of type 1.
void OwnGear(std::int64_t id, int dataId, int level = 1) {
    PlayerGearDataRecord record;
    record.Id = id;
    record.DataId = dataId;
    record.Level = level;
    Account().Gear()->AddOrUpdate(record);
}

// Writes the equipment record with a single entry for the WP part; the gear given should therefore
// be one for that part.
void Equip(std::int64_t gearId) {
    PlayerGearEquipDataRecord equip;
    equip.Id = 1;
    equip.EquipInformations = {{GearPartType::WP, gearId}};
    Account().Gear()->UpdateGearEquip(equip);
}

DateTime Now() {
    return ApiNetworkManager::Instance().ServerTime();
}

void Flag(std::int64_t id, PlayerFlagType type, const std::string& value) {
    PlayerFlagDataRecord record;
    record.Id = id;
    record.Type = type;
    record.Value = value;
    Account().PlayerFlag()->AddOrUpdate(std::vector<PlayerFlagDataRecord>{record});
}

// This list is compared in full before and after each change. A dot that isn't listed here is not
// noticed when it lights wrongly.
const char* const kDots[] = {
    "UISinglePlayLobby/goReddotQuest",
    "UISinglePlayLobby/goReddotAttendance",
    "UISinglePlayLobby/goReddotChapterReward",
    "UISinglePlayLobby/goReddotPatrol",
    "UISinglePlayLobby/goReddotMail",
    "UISinglePlayLobbyButtons/goReddotShop",
    "UISinglePlayLobbyButtons/goReddotGearEquip",
    "UISinglePlayLobbyButtons/goReddotGearMerge",
    "UISinglePlayLobbyButtons/goReddotGearLevelUp",
    "UISinglePlayLobbyButtons/goReddotEvolve",
    "UISinglePlayLobbyButtons/goEvolveIndicator",
};

// The change is kept as a function because the table is built before any test has set up its
// account; it runs inside the test, after the lobby has opened.
struct DotCase {
    const char* rule;
    std::function<void()> arrange;
    const char* shown;
};

class LobbyRedDotRule : public LobbyRedDot, public ::testing::WithParamInterface<DotCase> {};

const DotCase kCases[] = {
    {"a daily quest done and not claimed",
     [] {
         PlayerDailyQuestDataRecord quest;
         quest.Id = 1;
         quest.DataId = 1;
         quest.Value = 1;
         Account().DailyQuest()->AddOrUpdate(quest);
     },
     "UISinglePlayLobby/goReddotQuest"},
    {"the second login day not claimed", [] { Account().Spec()->UpdateLoginDays(2); },
     "UISinglePlayLobby/goReddotAttendance"},
    {"chapter 1 survived 60 s with no first-clear reward taken",
     [] {
         PlayerClearFieldDataRecord field;
         field.Id = 1;
         field.DataId = 1;
         field.BestMinutes = 1;
         Account().ClearField()->AddOrUpdate(field);
     },
     "UISinglePlayLobby/goReddotChapterReward"},
    {"patrol gold waiting",
     [] {
         PlayerPatrolDataRecord patrol;
         patrol.Id = 1;
         patrol.Chapter = 1;
         patrol.Gold = 10;
         // Both times are set to now, so that the gold is what waits and not elapsed patrol time.
         patrol.LastCheckAt = Now();
         patrol.LastRewardAt = Now();
         Account().Patrol()->AddOrUpdate(patrol);
     },
     "UISinglePlayLobby/goReddotPatrol"},
    {"an unread mail",
     [] {
         PlayerMailDataRecord mail;
         mail.Id = 1;
         // The expiry lies three days ahead, so the mail still counts as a valid one.
         mail.ExpiredAt = Now() + std::chrono::days(3);
         Account().Mail()->AddOrUpdate(mail);
     },
     "UISinglePlayLobby/goReddotMail"},
    {"a silver gacha key", [] { Hold(CurrencyType::GachaKeySilver, 1); },
     "UISinglePlayLobbyButtons/goReddotShop"},
    {"an unequipped gear for an empty part", [] { OwnGear(1, 101); },
     "UISinglePlayLobbyButtons/goReddotGearEquip"},
    {"three common gears of one type, one of them worn",
     [] {
         // Gear 1 is worn, so the part isn't empty and the equip dot stays dark; without gold the
         // level-up dot does too. What remains is three gears of row 101, enough for the merge
         // dot.
         OwnGear(1, 101);
         OwnGear(2, 101, 10);
         OwnGear(3, 101, 10);
         Equip(1);
     },
     "UISinglePlayLobbyButtons/goReddotGearMerge"},
    {"a worn gear below its top level, with gold and a scroll",
     [] {
         OwnGear(1, 101);
         Equip(1);
         // 100 gold and one scroll meet the level-up rule without lighting the evolve dot, for
         // which a later row holds 600 gold. That row in turn wears no gear, so the level-up dot
         // stays dark there.
         Hold(CurrencyType::Gold, 100);
         Hold(CurrencyType::ScrollWP, 1);
     },
     "UISinglePlayLobbyButtons/goReddotGearLevelUp"},
    {"gold for the first evolve step", [] { Hold(CurrencyType::Gold, 600); },
     "UISinglePlayLobbyButtons/goReddotEvolve"},
    {"the evolve tutorial done and no step owned", [] { Flag(90, PlayerFlagType::Tutorial, "Evolve"); },
     "UISinglePlayLobbyButtons/goEvolveIndicator"},
};

TEST_P(LobbyRedDotRule, LightsItsOwnDotOnly) {
    OpenLobby();
    // Without this pass, a dot that was lit from the start could be mistaken for the effect of the
    // change.
    for (const char* dot : kDots)
        EXPECT_FALSE(Visible(dot)) << dot << " before";
    GetParam().arrange();
    // The dots belong to two screens, the lobby and its page bar, and the two calls together bring
    // both up to date after the direct change of the account.
    LobbyRefresh::LobbyDots();
    LobbyRefresh::ButtonDots();
    for (const char* dot : kDots)
        EXPECT_EQ(Visible(dot), std::string(dot) == GetParam().shown) << dot;
}

INSTANTIATE_TEST_SUITE_P(Rules, LobbyRedDotRule, ::testing::ValuesIn(kCases));

TEST_F(LobbyRedDot, TheNewbieWeeklyQuestButtonHidesWithoutItsQuest) {
    // The content is unlocked but the account has no such quest, so the unlock alone must not show
    // the button.
    AddFlag(91, PlayerFlagType::ContentUnlock, "NewbieWeeklyQuest");
    OpenLobby();
    EXPECT_FALSE(Visible("UISinglePlayLobby/btnNewbieWeeklyQuest"));
}

TEST_F(LobbyRedDot, AGearOfACommonGradeCountsNoJoker) {
    OwnGear(1, 101);
    OwnGear(2, 101, 10);
    Equip(1);
    // Two Common gears are one fewer than in the merge row above. Even five of these jokers must
    // not stand in for the third, so the dot stays dark.
    Hold(CurrencyType::JokerWPElite, 5);
    OpenLobby();
    EXPECT_FALSE(Visible("UISinglePlayLobbyButtons/goReddotGearMerge"));
}

}  // namespace
}  // namespace tqv::test
