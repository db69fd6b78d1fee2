/*
 * Gathers everything stored for an account into one login reply. The account record and the issued
 * token fill the player spec, and the record lists are then read from the database under the
 * account's id. Most lists are plain reads, but the daily info, the daily shop and the patrol come
 * from helpers that also take the request context. The chapter rewards are filled into the
 * clear-field list after it has been read.
 */
#include "LoginReply.h"

#include "ChapterRewardStore.h"
#include "ClearFieldStore.h"
#include "CurrencyStore.h"
#include "DailyRecords.h"
#include "GearStore.h"
#include "NewAccount.h"
#include "PatrolStore.h"
#include "PlayerFlagStore.h"
#include "RecordStore.h"

namespace tqv::server {
namespace {

// Pairs the stored account with the token just issued. Energy goes out as stored, together with
// the time it was last updated.
PlayerSpec SpecOf(const AccountRecord& account, const TokenService::IssuedToken& token, DateTime now) {
    PlayerSpec spec;
    spec.AgreedTerms = account.agreedTerms;
    spec.DeviceBytes = account.deviceBytes;
    spec.Energy = account.energy;
    spec.EnergyAdPurchaseCount = account.energyAdCount;
    spec.EnergyDiaPurchaseCount = account.energyDiaCount;
    spec.Exp = account.exp;
    spec.GameApiJwtToken = token.token;
    spec.GameApiJwtTokenExpireTime = token.expiresAt;
    spec.LastEnergyUpdatedAt = account.energyUpdatedAt;
    // The ping time is the time of this request, not a value kept in the account.
    spec.LastPingAt = now;
    spec.Level = account.level;
    spec.LoginDays = account.loginDays;
    spec.Name = account.name;
    // The number is derived from the id and not stored: account 7 gets 100007.
    spec.NumberId = NewAccount::NumberIdOf(account.id);
    spec.PlayerId = account.id;
    spec.UniqueId = account.uniqueId;
    return spec;
}

}  // namespace

ReplyPackets::LoginResult LoginReply::Build(const RequestContext& context, const AccountRecord& account,
                                            const TokenService::IssuedToken& token) {
    Database& db = context.Db();
    ReplyPackets::LoginResult reply;
    reply.ReplyCode = ReplyCode::Success;
    reply.PlayerSpec = SpecOf(account, token, context.Now());
    reply.PlayerAchievementDataRecords = RecordStore<PlayerAchievementDataRecord>(db).All(account.id);
    reply.PlayerDailyQuestDataRecords = RecordStore<PlayerDailyQuestDataRecord>(db).All(account.id);
    reply.PlayerWeeklyQuestDataRecords = RecordStore<PlayerWeeklyQuestDataRecord>(db).All(account.id);
    reply.PlayerPeriodPointQuestModuleDataRecords =
        RecordStore<PlayerPeriodPointQuestModuleDataRecord>(db).All(account.id);
    reply.PlayerCurrencyDataRecords = CurrencyStore(db).All(account.id);
    reply.PlayerGearDataRecords = GearStore(db).All(account.id);
    reply.PlayerGearEquipDataRecord = GearStore(db).EquipRecord(account.id, context.Tables());
    reply.PlayerClearFieldDataRecords = ClearFieldStore(db).All(account.id);
    // Fill completes the records assigned on the line before. It has to follow that read, which
    // also guarantees that the dereferenced list is present.
    ChapterRewardStore(db).Fill(account.id, *reply.PlayerClearFieldDataRecords);
    reply.PlayerDailyInfoDataRecord = DailyRecords::DailyInfo(context, account);
    reply.PlayerDailyShopDataRecord = DailyRecords::DailyShop(context, account);
    // Current computes today's view of the patrol without saving it, so the counts of an earlier
    // day already show as zero here.
    reply.PlayerPatrolDataRecord = PatrolStore::Current(context, account);
    reply.PlayerFlagDataRecords = PlayerFlagStore(db).All(account.id);
    reply.PlayerAccountLevelProductDataRecords =
        RecordStore<PlayerAccountLevelProductDataRecord>(db).All(account.id);
    reply.PlayerBuddyDataRecords = RecordStore<PlayerBuddyDataRecord>(db).All(account.id);
    reply.PlayerEvoloveDataRecords = RecordStore<PlayerEvoloveDataRecord>(db).All(account.id);
    reply.PlayerGachaInformationDataRecords =
        RecordStore<PlayerGachaInformationDataRecord>(db).All(account.id);
    reply.PlayerMailDataRecords = RecordStore<PlayerMailDataRecord>(db).All(account.id);
    reply.PlayerPeriodPointQuestDataRecords =
        RecordStore<PlayerPeriodPointQuestDataRecord>(db).All(account.id);
    reply.PlayerPeriodProductDataRecords = RecordStore<PlayerPeriodProductDataRecord>(db).All(account.id);
    reply.PlayerRewardFlagDataRecords = RecordStore<PlayerRewardFlagDataRecord>(db).All(account.id);
    return reply;
}

}  // namespace tqv::server
