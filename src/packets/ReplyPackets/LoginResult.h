#pragma once
// Reply to Login.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"
#include "packets/records/PlayerBuddyDataRecord.h"
#include "packets/records/PlayerClearFieldDataRecord.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerDailyInfoDataRecord.h"
#include "packets/records/PlayerDailyShopDataRecord.h"
#include "packets/records/PlayerEvoloveDataRecord.h"
#include "packets/records/PlayerGachaInformationDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"
#include "packets/records/PlayerGearEquipDataRecord.h"
#include "packets/records/PlayerMailDataRecord.h"
#include "packets/records/PlayerPatrolDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"
#include "packets/records/PlayerSpec.h"

namespace tqv::ReplyPackets {

struct LoginResult : ReplyPacket {
    // Every account-level product record.
    std::optional<std::vector<tqv::PlayerAccountLevelProductDataRecord>> PlayerAccountLevelProductDataRecords;
    // Every buddy owned.
    std::optional<std::vector<tqv::PlayerBuddyDataRecord>> PlayerBuddyDataRecords;
    // Every chapter record.
    std::optional<std::vector<tqv::PlayerClearFieldDataRecord>> PlayerClearFieldDataRecords;
    // Every currency balance.
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> PlayerCurrencyDataRecords;
    // Today's counters.
    std::optional<tqv::PlayerDailyInfoDataRecord> PlayerDailyInfoDataRecord;
    // The daily shop.
    std::optional<tqv::PlayerDailyShopDataRecord> PlayerDailyShopDataRecord;
    // Every evolve step taken.
    std::optional<std::vector<tqv::PlayerEvoloveDataRecord>> PlayerEvoloveDataRecords;
    // Every gacha pool record.
    std::optional<std::vector<tqv::PlayerGachaInformationDataRecord>> PlayerGachaInformationDataRecords;
    // Every gear owned.
    std::optional<std::vector<tqv::PlayerGearDataRecord>> PlayerGearDataRecords;
    // What is equipped.
    std::optional<tqv::PlayerGearEquipDataRecord> PlayerGearEquipDataRecord;
    // The mailbox.
    std::optional<std::vector<tqv::PlayerMailDataRecord>> PlayerMailDataRecords;
    // The patrol.
    std::optional<tqv::PlayerPatrolDataRecord> PlayerPatrolDataRecord;
    // Every period point quest.
    std::optional<std::vector<tqv::PlayerPeriodPointQuestDataRecord>> PlayerPeriodPointQuestDataRecords;
    // Every period product held.
    std::optional<std::vector<tqv::PlayerPeriodProductDataRecord>> PlayerPeriodProductDataRecords;
    // Every reward flag.
    std::optional<std::vector<tqv::PlayerRewardFlagDataRecord>> PlayerRewardFlagDataRecords;
    // The player's profile and counters, with the bearer token and the device hash.
    std::optional<tqv::PlayerSpec> PlayerSpec;

    TQV_FIELDS(PlayerAccountLevelProductDataRecords, PlayerBuddyDataRecords, PlayerClearFieldDataRecords,
               PlayerCurrencyDataRecords, PlayerDailyInfoDataRecord, PlayerDailyShopDataRecord,
               PlayerEvoloveDataRecords, PlayerGachaInformationDataRecords, PlayerGearDataRecords,
               PlayerGearEquipDataRecord, PlayerMailDataRecords, PlayerPatrolDataRecord,
               PlayerPeriodPointQuestDataRecords, PlayerPeriodProductDataRecords, PlayerRewardFlagDataRecords,
               PlayerSpec)
    bool operator==(const LoginResult&) const = default;
};

}  // namespace tqv::ReplyPackets
