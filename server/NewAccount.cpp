/*
 * Builds a new account in memory and in the database side by side. The account row is inserted
 * first; the initial setting table then adds gear straight to the database, while currency, energy
 * and experience collect in the local account and balances. Those are written at the end, with the
 * level worked out from the final experience. Changing this order would store balances or a level
 * that miss the initial items.
 */
#include "NewAccount.h"

#include <algorithm>
#include <limits>

#include "AccountDay.h"
#include "AccountStore.h"
#include "CurrencyStore.h"
#include "GearStore.h"
#include "ServerLog.h"
#include "base/SecureRandom.h"

namespace tqv::server {
namespace {

constexpr std::size_t kUniqueIdBytes = 16;
constexpr std::size_t kDeviceHashBytes = 32;
// A table row asking for absurd numbers of gear must not stall the login.
constexpr std::int64_t kMaxInitialGearCount = 100;

// Falls back to level 1 when the table has no row for the experience.
int LevelForExp(const DataManager& tables, std::int64_t exp) {
    const AccountLevelData* level = tables.AccountLevel().GetByExp(exp);
    return level ? level->Level : 1;
}

// The pointer leads into the caller's vector, so it must not be kept across a push_back.
PlayerCurrencyDataRecord* BalanceOf(std::vector<PlayerCurrencyDataRecord>& balances, CurrencyType type) {
    const auto found = std::find_if(balances.begin(), balances.end(),
                                    [type](const auto& balance) { return balance.CurrencyType == type; });
    return found == balances.end() ? nullptr : &*found;
}

// A zero balance of every currency of the table, in the table's order.
std::vector<PlayerCurrencyDataRecord> ZeroBalances(const DataManager& tables) {
    std::vector<PlayerCurrencyDataRecord> balances;
    for (const CurrencyData& currency : tables.Currency().All()) {
        // Currency types are kept unique, since BalanceOf only ever finds the first balance of a
        // type.
        if (BalanceOf(balances, currency.CurrencyType) == nullptr) {
            balances.push_back({.Amount = 0, .CurrencyType = currency.CurrencyType});
        }
    }
    return balances;
}

}  // namespace

AccountRecord NewAccount::Create(Database& db, const DataManager& tables, std::int64_t id,
                                 const std::string& hashId, DateTime now) {
    AccountRecord account;
    account.id = id;
    account.hashId = hashId;
    account.uniqueId = SecureRandom::Hex(kUniqueIdBytes);
    account.energyUpdatedAt = now;
    account.countedDay = AccountDay::DayOf(now);
    account.loginDays = 1;
    account.deviceBytes = SecureRandom::Generate(kDeviceHashBytes);
    account.createdAt = now;
    AccountStore(db).Insert(account);
    // Account 7 is named Player100007. The name is set after the insert and reaches the database
    // with the Save below.
    account.name = "Player" + std::to_string(NumberIdOf(account.id));

    std::vector<PlayerCurrencyDataRecord> balances = ZeroBalances(tables);
    GrantInitialItems(db, tables, account, balances);
    // Opened only now, so that the balances are stored with the initial amounts included.
    CurrencyStore(db).Open(account.id, balances);
    account.level = LevelForExp(tables, account.exp);
    AccountStore(db).Save(account);
    return account;
}

void NewAccount::GrantInitialItems(Database& db, const DataManager& tables, AccountRecord& account,
                                   std::vector<PlayerCurrencyDataRecord>& balances) {
    // A granted row ends in continue; a row that leaves the switch by break was not granted and
    // reaches the log line, without stopping the account's creation.
    for (const InitialSettingData& item : tables.InitialSetting().All()) {
        switch (item.DataType) {
            case DataType::Currency:
                if (const CurrencyData* currency = tables.Currency().GetByDataId(item.DataId)) {
                    // The balance is found because ZeroBalances made one for every currency type
                    // in this same table.
                    PlayerCurrencyDataRecord* balance = BalanceOf(balances, currency->CurrencyType);
                    balance->Amount = CurrencyStore::SaturatingSum(balance->Amount, item.Amount);
                    continue;
                }
                break;
            case DataType::Energy:
                // Several energy rows add up; the sum is held between 0 and the largest int before
                // it is narrowed.
                account.energy = static_cast<int>(std::clamp<std::int64_t>(account.energy + item.Amount, 0,
                                                                           std::numeric_limits<int>::max()));
                continue;
            case DataType::AccountExp:
                account.exp = std::max<std::int64_t>(0, account.exp + item.Amount);
                continue;
            case DataType::Gear:
                // GrantGear dereferences this row without a check of its own, so the lookup here
                // is its precondition.
                if (tables.GearGrade().GetByDataId(item.DataId)) {
                    GrantGear(db, tables, account.id, item.DataId, item.Amount);
                    continue;
                }
                break;
            default:
                break;
        }
        ServerLog::Write("InitialSettingData row " + std::to_string(item.Id) + " (" +
                         std::string(EnumName(item.DataType)) + " " + std::to_string(item.DataId) +
                         ") is not granted to new accounts");
    }
}

// Adds the pieces one at a time as separate records of count 1. A count of 250 gives 100 pieces,
// and zero or less gives none. The cap holds for each table row, not for the account.
void NewAccount::GrantGear(Database& db, const DataManager& tables, std::int64_t accountId,
                           int gearGradeDataId, std::int64_t count) {
    GearStore gear(db);
    const GearGradeData& grade = *tables.GearGrade().GetByDataId(gearGradeDataId);
    const GearTypeData* type = tables.GearType().GetByDataId(grade.GearTypeDataId);
    for (std::int64_t i = 0; i < std::min(count, kMaxInitialGearCount); ++i) {
        const PlayerGearDataRecord added = gear.Add(accountId, gearGradeDataId, 1);
        // A new account wears its first gear of each part, so its first run is dressed.
        if (type && type->GearPartType != GearPartType::None &&
            !gear.IsPartEquipped(accountId, type->GearPartType)) {
            gear.Equip(accountId, type->GearPartType, added.Id);
        }
    }
}

}  // namespace tqv::server
