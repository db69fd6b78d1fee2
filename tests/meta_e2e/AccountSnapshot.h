#pragma once
// One account as either side holds it, as the same records: the client's MyPlayer, or what the
// server's database keeps. Two snapshots compare kind by kind, field by field.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"
#include "packets/records/PlayerAchievementDataRecord.h"
#include "packets/records/PlayerBuddyDataRecord.h"
#include "packets/records/PlayerClearFieldDataRecord.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerDailyInfoDataRecord.h"
#include "packets/records/PlayerDailyQuestDataRecord.h"
#include "packets/records/PlayerDailyShopDataRecord.h"
#include "packets/records/PlayerEvoloveDataRecord.h"
#include "packets/records/PlayerFlagDataRecord.h"
#include "packets/records/PlayerGachaInformationDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"
#include "packets/records/PlayerGearEquipDataRecord.h"
#include "packets/records/PlayerMailDataRecord.h"
#include "packets/records/PlayerPatrolDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"
#include "packets/records/PlayerSpec.h"
#include "packets/records/PlayerWeeklyQuestDataRecord.h"

namespace tqv::test {

struct AccountSnapshot {
    // Only what the server stores of the spec: id, name, level, exp, energy as stored at its update
    // time, login days and the two refill counters.
    PlayerSpec spec;
    std::vector<PlayerCurrencyDataRecord> currencies;
    std::vector<PlayerGearDataRecord> gears;
    std::optional<PlayerGearEquipDataRecord> gearEquip;
    std::vector<PlayerBuddyDataRecord> buddies;
    std::vector<PlayerEvoloveDataRecord> evolves;
    std::vector<PlayerGachaInformationDataRecord> gachas;
    std::optional<PlayerDailyShopDataRecord> dailyShop;
    std::optional<PlayerDailyInfoDataRecord> dailyInfo;
    std::optional<PlayerPatrolDataRecord> patrol;
    std::vector<PlayerMailDataRecord> mails;
    std::vector<PlayerRewardFlagDataRecord> rewardFlags;
    std::vector<PlayerDailyQuestDataRecord> dailyQuests;
    std::vector<PlayerWeeklyQuestDataRecord> weeklyQuests;
    std::vector<PlayerAchievementDataRecord> achievements;
    std::vector<PlayerClearFieldDataRecord> clearFields;
    // Id, type and value: the client keeps no more of a flag.
    std::vector<PlayerFlagDataRecord> flags;
    std::vector<PlayerPeriodPointQuestDataRecord> periodPointQuests;
    std::vector<PlayerPeriodPointQuestModuleDataRecord> periodPointQuestModules;
    std::vector<PlayerPeriodProductDataRecord> periodProducts;
    std::vector<PlayerAccountLevelProductDataRecord> accountLevelProducts;
    // The kinds the server keeps no record of and makes up for each reply instead; they cannot be
    // compared with what it holds.
    std::set<std::string> notKept;
};

// What MyPlayer holds.
AccountSnapshot ClientAccount();
// What the server's data folder keeps for the account, read from the shard that holds it inside one
// read transaction, through the server's own stores; tables are the server's. Throws SqlError.
AccountSnapshot ServerAccount(const std::filesystem::path& dataDir, std::int64_t accountId,
                              const DataManager& tables);

struct SnapshotComparison {
    // "<kind> <key>: <field> <left> <value>, <right> <value>", or a record only one side holds.
    std::vector<std::string> differences;
    // The kinds left out because one side does not keep them.
    std::set<std::string> leftOut;
};

SnapshotComparison Compare(const AccountSnapshot& left, const AccountSnapshot& right,
                           const std::string& leftName, const std::string& rightName);

}  // namespace tqv::test
