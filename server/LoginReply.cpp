#include "LoginReply.h"

#include "ClearFieldStore.h"
#include "ContentUnlocks.h"
#include "CurrencyStore.h"
#include "DailyRecords.h"
#include "GearStore.h"
#include "NewAccount.h"

namespace tqv::server {
namespace {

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
    spec.LastPingAt = now;
    spec.Level = account.level;
    spec.LoginDays = account.loginDays;
    spec.Name = account.name;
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
    reply.PlayerCurrencyDataRecords = CurrencyStore(db).All(account.id);
    reply.PlayerGearDataRecords = GearStore(db).All(account.id);
    reply.PlayerGearEquipDataRecord = GearStore(db).EquipRecord(account.id);
    reply.PlayerClearFieldDataRecords = ClearFieldStore(db).All(account.id);
    reply.PlayerDailyInfoDataRecord = DailyRecords::DailyInfo(account);
    reply.PlayerDailyShopDataRecord = DailyRecords::DailyShop(account, context.Now());
    reply.PlayerPatrolDataRecord = DailyRecords::Patrol(account, context.Tables());
    reply.PlayerFlagDataRecords = ContentUnlocks::FlagsOf(context.Tables(), account);
    // Holdings the server keeps nothing of yet travel as empty lists: the account has none.
    reply.PlayerAccountLevelProductDataRecords.emplace();
    reply.PlayerBuddyDataRecords.emplace();
    reply.PlayerEvoloveDataRecords.emplace();
    reply.PlayerGachaInformationDataRecords.emplace();
    reply.PlayerMailDataRecords.emplace();
    reply.PlayerPeriodPointQuestDataRecords.emplace();
    reply.PlayerPeriodProductDataRecords.emplace();
    reply.PlayerRewardFlagDataRecords.emplace();
    return reply;
}

}  // namespace tqv::server
