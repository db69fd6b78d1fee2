/*
 * Takes one account as the client holds it in memory and as the server's shard databases store it,
 * and describes in text where the two differ. Both readers fill the same AccountSnapshot, passing
 * the spec, the flags and the reward flags through shared helpers so that both sides are cut down
 * alike. Compare then hands the pair to a Comparer, which turns records into JSON and collects one
 * line per difference. Kinds for which the server has no stored row are named in notKept, and
 * Compare skips them instead of reporting them.
 */
#include "AccountSnapshot.h"

#include <map>
#include <nlohmann/json.hpp>

#include "AccountShards.h"
#include "AccountStore.h"
#include "ClearFieldStore.h"
#include "CurrencyStore.h"
#include "Database.h"
#include "GearStore.h"
#include "PatrolStore.h"
#include "RecordStore.h"
#include "SqlError.h"
#include "account/MyPlayer.h"
#include "support/JsonTreeWriter.h"

namespace tqv::test {
namespace {

// The level-up reward's reply carries only the rewards: the client learns its flags at the next
// login and reads none of them before, so the two sides are compared without them.
std::vector<PlayerRewardFlagDataRecord> WithoutLevelUpRewardFlags(
    std::vector<PlayerRewardFlagDataRecord> flags) {
    // The list is a by-value parameter, so the erase works on this function's own list and leaves
    // an lvalue argument as it was.
    std::erase_if(flags, [](const PlayerRewardFlagDataRecord& flag) {
        return flag.RewardFlagType == RewardFlagType::AccountLevelUpReward;
    });
    return flags;
}

using Json = nlohmann::json;
using server::RecordStore;
using server::SingleRecordStore;

// Copies the record out of each entity, in the same order. The record type is worked out inside
// decltype, which never runs front(), so an empty list is fine and gives an empty result. The
// pointers themselves must not be null.
template <class Entity>
auto RecordsOf(const std::vector<Entity*>& entities) {
    std::vector<std::decay_t<decltype(entities.front()->GetRecord())>> records;
    for (const Entity* entity : entities)
        records.push_back(entity->GetRecord());
    return records;
}

// A null entity becomes an empty optional, which One later reports as missing on that side. The
// GetRecord call inside decltype only names the type and is not executed, so null does no harm
// there.
template <class Entity>
auto RecordOf(const Entity* entity) {
    using Record = std::decay_t<decltype(entity->GetRecord())>;
    return entity ? std::optional<Record>(entity->GetRecord()) : std::nullopt;
}

// Both sides build their spec here from the same nine values. Every other field of PlayerSpec
// keeps its default on both sides and so cannot show up as a difference. A further field is
// compared only once it is added here and passed by both callers.
PlayerSpec StoredPart(std::int64_t id, const std::string& name, int level, std::int64_t exp, int energy,
                      DateTime energyUpdatedAt, int loginDays, int adCount, int diaCount) {
    PlayerSpec spec;
    spec.PlayerId = id;
    spec.Name = name;
    spec.Level = level;
    spec.Exp = exp;
    spec.Energy = energy;
    spec.LastEnergyUpdatedAt = energyUpdatedAt;
    spec.LoginDays = loginDays;
    spec.EnergyAdPurchaseCount = adCount;
    spec.EnergyDiaPurchaseCount = diaCount;
    return spec;
}

// Reduces a flag to its id, type and value on both sides, for the same reason as StoredPart: other
// fields of the record stay at their defaults and do not count.
PlayerFlagDataRecord FlagOf(std::int64_t id, PlayerFlagType type, const std::string& value) {
    PlayerFlagDataRecord flag;
    flag.Id = id;
    flag.Type = type;
    flag.Value = value;
    return flag;
}

// Collects differences in out, in the order the calls are made. The two names only label the sides
// in the text and have no effect on what counts as different.
class Comparer {
public:
    Comparer(const std::string& leftName, const std::string& rightName)
        : left_(leftName), right_(rightName) {}

    // Reports one line for each differing top-level field; a nested object or array that differs
    // is printed whole. With the names client and server, {"Level":3,"Exp":0} against
    // {"Level":4,"Exp":0} under "spec" gives the single line "spec: Level client 3, server 4".
    void Fields(const std::string& what, const Json& left, const Json& right) {
        if (left == right)
            return;
        // Without two objects there are no fields to walk through, so both values are printed in
        // full.
        if (!left.is_object() || !right.is_object()) {
            out.push_back(what + ": " + left_ + " " + left.dump() + ", " + right_ + " " + right.dump());
            return;
        }
        // This object serves as a set: a key found on both sides is stored once and so reported at
        // most once. It also keeps its keys sorted, which makes the order of the lines repeatable.
        Json keys = Json::object();
        for (const auto& [key, value] : left.items())
            keys[key] = true;
        for (const auto& [key, value] : right.items())
            keys[key] = true;
        for (const auto& [key, unused] : keys.items()) {
            // A field absent from one side is read as null. It is reported against any other
            // value, but counts as equal to an explicit null.
            const Json l = left.contains(key) ? left[key] : Json();
            const Json r = right.contains(key) ? right[key] : Json();
            if (l != r)
                out.push_back(what + ": " + key + " " + left_ + " " + l.dump() + ", " + right_ + " " +
                              r.dump());
        }
    }

    // Compares a kind of which an account has at most one record. Two empty sides agree and add
    // nothing; when only one side is filled, its whole record is printed.
    template <class Record>
    void One(const std::string& kind, const std::optional<Record>& left, const std::optional<Record>& right) {
        if (left && right)
            Fields(kind, tqv::test::JsonTreeWriter::Write(*left), tqv::test::JsonTreeWriter::Write(*right));
        else if (left)
            out.push_back(kind + ": only the " + left_ + " holds one " +
                          tqv::test::JsonTreeWriter::Write(*left).dump());
        else if (right)
            out.push_back(kind + ": only the " + right_ + " holds one " +
                          tqv::test::JsonTreeWriter::Write(*right).dump());
    }

    // Pairs records by key rather than by position, so the two sides may list them in different
    // orders. The key must convert to a 64-bit integer, which lets an enum serve as well as an id.
    template <class Record, class Key>
    void List(const std::string& kind, const std::vector<Record>& left, const std::vector<Record>& right,
              Key key) {
        const auto leftByKey = ByKey(kind, left, key, left_);
        const auto rightByKey = ByKey(kind, right, key, right_);
        for (const auto& [id, record] : leftByKey) {
            const auto found = rightByKey.find(id);
            if (found == rightByKey.end())
                out.push_back(kind + " " + std::to_string(id) + ": only the " + left_ + " holds it " +
                              record.dump());
            else
                Fields(kind + " " + std::to_string(id), record, found->second);
        }
        // Records present on both sides were compared in the first pass, so this one looks only
        // for those the left side lacks.
        for (const auto& [id, record] : rightByKey) {
            if (!leftByKey.count(id))
                out.push_back(kind + " " + std::to_string(id) + ": only the " + right_ + " holds it " +
                              record.dump());
        }
    }

    std::vector<std::string> out;

private:
    template <class Record, class Key>
    std::map<std::int64_t, Json> ByKey(const std::string& kind, const std::vector<Record>& records, Key key,
                                       const std::string& side) {
        // The first record with a given key is kept, and each further one adds a line instead of
        // replacing it. Keys 5, 5 and 7 give two entries and one "holds it twice" line, and the
        // first record 5 is the one compared with the other side.
        std::map<std::int64_t, Json> byKey;
        for (const Record& record : records) {
            const std::int64_t id = static_cast<std::int64_t>(key(record));
            if (!byKey.emplace(id, tqv::test::JsonTreeWriter::Write(record)).second)
                out.push_back(kind + " " + std::to_string(id) + ": the " + side + " holds it twice");
        }
        return byKey;
    }

    std::string left_;
    std::string right_;
};

constexpr auto kId = [](const auto& record) { return record.Id; };

}  // namespace

// Copies the state out of the MyPlayer singleton, so later changes to the player do not alter the
// snapshot. When the player has no spec value, account.spec stays as it was constructed. Nothing
// is added to notKept here; only the stored side does that.
AccountSnapshot ClientAccount() {
    const MyPlayer& player = MyPlayer::Instance();
    AccountSnapshot account;
    if (const PlayerSpec* spec = player.Spec()->Value()) {
        account.spec = StoredPart(spec->PlayerId, spec->Name, spec->Level, spec->Exp, spec->Energy,
                                  spec->LastEnergyUpdatedAt, spec->LoginDays, spec->EnergyAdPurchaseCount,
                                  spec->EnergyDiaPurchaseCount);
    }
    account.currencies = RecordsOf(player.Currency()->Values());
    account.gears = RecordsOf(player.Gear()->Values());
    account.gearEquip = player.Gear()->GearEquip();
    account.buddies = RecordsOf(player.Buddy()->Values());
    account.evolves = RecordsOf(player.Evolve()->Values());
    account.gachas = RecordsOf(player.Gacha()->Values());
    account.dailyShop = RecordOf(player.DailyShop()->Value());
    account.dailyInfo = RecordOf(player.DailyInfo()->Value());
    account.patrol = RecordOf(player.Patrol()->Value());
    account.mails = RecordsOf(player.Mail()->Values());
    // The same filter runs on the stored flags. Applied to one side alone, it would make each
    // level-up flag of the other side look like a missing record.
    account.rewardFlags = WithoutLevelUpRewardFlags(RecordsOf(player.RewardFlag()->Values()));
    account.dailyQuests = RecordsOf(player.DailyQuest()->Values());
    account.weeklyQuests = RecordsOf(player.WeeklyQuest()->Values());
    account.achievements = RecordsOf(player.Achievement()->Values());
    account.clearFields = RecordsOf(player.ClearField()->Values());
    for (const PlayerFlag* flag : player.PlayerFlag()->Values())
        account.flags.push_back(FlagOf(flag->Id(), flag->Type(), flag->Value()));
    account.periodPointQuests = RecordsOf(player.PeriodPointQuest()->Values());
    // The client keeps modules inside their quests, while the database returns them as one list
    // for the account. They are flattened here so that List can match them by id.
    for (const PlayerPeriodPointQuest* quest : player.PeriodPointQuest()->Values()) {
        for (const PlayerPeriodPointQuestModuleDataRecord& module : RecordsOf(quest->Modules()))
            account.periodPointQuestModules.push_back(module);
    }
    account.periodProducts = RecordsOf(player.PeriodProduct()->Values());
    account.accountLevelProducts = RecordsOf(player.AccountLevelProduct()->Values());
    return account;
}

namespace {

// What the file keeps for the account.
AccountSnapshot StoredAccount(server::Database& db, const server::AccountRecord& stored,
                              const DataManager& tables) {
    const std::int64_t accountId = stored.id;
    AccountSnapshot account;
    account.spec =
        StoredPart(stored.id, stored.name, stored.level, stored.exp, stored.energy, stored.energyUpdatedAt,
                   stored.loginDays, stored.energyAdCount, stored.energyDiaCount);
    account.currencies = server::CurrencyStore(db).All(accountId);
    // One store serves both the gear list and the equip record; the equip record is the only read
    // here that needs the game tables.
    server::GearStore gear(db);
    account.gears = gear.All(accountId);
    account.gearEquip = gear.EquipRecord(accountId, tables);
    account.buddies = RecordStore<PlayerBuddyDataRecord>(db).All(accountId);
    account.evolves = RecordStore<PlayerEvoloveDataRecord>(db).All(accountId);
    account.gachas = RecordStore<PlayerGachaInformationDataRecord>(db).All(accountId);
    account.dailyShop = SingleRecordStore<PlayerDailyShopDataRecord>(db).Find(accountId);
    // With no stored row there is nothing to hold against the client's record, so the kind is
    // marked as left out. The text must match the one Compare asks for exactly, or the skip does
    // not take effect.
    if (!account.dailyShop)
        account.notKept.insert("daily shop");
    account.dailyInfo = SingleRecordStore<PlayerDailyInfoDataRecord>(db).Find(accountId);
    if (!account.dailyInfo)
        account.notKept.insert("daily info");
    // The stored row wraps the patrol record, and only that inner part goes into the snapshot, in
    // the form the client side has.
    if (const std::optional<server::StoredPatrol> patrol =
            SingleRecordStore<server::StoredPatrol>(db).Find(accountId))
        account.patrol = patrol->Patrol;
    else
        account.notKept.insert("patrol");
    account.mails = RecordStore<PlayerMailDataRecord>(db).All(accountId);
    account.rewardFlags =
        WithoutLevelUpRewardFlags(RecordStore<PlayerRewardFlagDataRecord>(db).All(accountId));
    account.dailyQuests = RecordStore<PlayerDailyQuestDataRecord>(db).All(accountId);
    account.weeklyQuests = RecordStore<PlayerWeeklyQuestDataRecord>(db).All(accountId);
    account.achievements = RecordStore<PlayerAchievementDataRecord>(db).All(accountId);
    account.clearFields = server::ClearFieldStore(db).All(accountId);
    for (const PlayerFlagDataRecord& flag : RecordStore<PlayerFlagDataRecord>(db).All(accountId))
        account.flags.push_back(FlagOf(flag.Id, flag.Type, flag.Value));
    // An empty list leaves flags out altogether. As soon as one flag is stored the whole list is
    // compared, and a flag held only by the client is then reported. The other lists have no such
    // exception: empty there means the account has none.
    if (account.flags.empty())
        account.notKept.insert("flags");
    account.periodPointQuests = RecordStore<PlayerPeriodPointQuestDataRecord>(db).All(accountId);
    account.periodPointQuestModules = RecordStore<PlayerPeriodPointQuestModuleDataRecord>(db).All(accountId);
    account.periodProducts = RecordStore<PlayerPeriodProductDataRecord>(db).All(accountId);
    account.accountLevelProducts = RecordStore<PlayerAccountLevelProductDataRecord>(db).All(accountId);
    return account;
}

}  // namespace

// Looks for the account shard by shard, starting at 0, and returns the snapshot from the first one
// that knows the id. The caller does not need to know which shard that is.
AccountSnapshot ServerAccount(const std::filesystem::path& dataDir, std::int64_t accountId,
                              const DataManager& tables) {
    for (int shard = 0; shard < server::AccountShards::kCount; ++shard) {
        // Database and transaction belong to one pass of the loop. The transaction is declared
        // second and so ends before its database closes, and both are gone before the next shard
        // is opened.
        server::Database db(server::AccountShards::FileOf(dataDir, shard));
        // Writes are refused inside it, so reading cannot change what the server keeps.
        server::SqlTransaction reading(db, server::SqlTransaction::Lock::Read);
        // The lookup and all the reads in StoredAccount happen inside the same transaction, so the
        // parts of the snapshot belong together.
        if (const std::optional<server::AccountRecord> stored = server::AccountStore(db).Find(accountId))
            return StoredAccount(db, *stored, tables);
    }
    // Reached only after all shards were searched. Throwing keeps an unknown id from passing as an
    // empty account.
    throw server::SqlError("no account " + std::to_string(accountId));
}

// Runs the kinds through one Comparer in a fixed order, which is also the order of the reported
// lines. Swapping the two accounts together with their names changes the wording, not whether a
// difference is found.
SnapshotComparison Compare(const AccountSnapshot& left, const AccountSnapshot& right,
                           const std::string& leftName, const std::string& rightName) {
    SnapshotComparison comparison;
    // A kind is skipped if either side left it out. The set is returned with the result, so a
    // caller can tell "equal" from "not compared".
    comparison.leftOut = left.notKept;
    comparison.leftOut.insert(right.notKept.begin(), right.notKept.end());
    // The lambda refers to leftOut itself, which therefore has to be complete before the first
    // question.
    const auto compared = [&](const char* kind) { return !comparison.leftOut.count(kind); };

    Comparer compare(leftName, rightName);
    compare.Fields("spec", tqv::test::JsonTreeWriter::Write(left.spec),
                   tqv::test::JsonTreeWriter::Write(right.spec));
    // Currencies are matched by their type instead of a record id, so the number in a reported
    // line is the numeric value of the type.
    compare.List("currency", left.currencies, right.currencies,
                 [](const PlayerCurrencyDataRecord& record) { return record.CurrencyType; });
    compare.List("gear", left.gears, right.gears, kId);
    compare.One("gear equip", left.gearEquip, right.gearEquip);
    compare.List("buddy", left.buddies, right.buddies, kId);
    compare.List("evolve", left.evolves, right.evolves, kId);
    compare.List("gacha", left.gachas, right.gachas, kId);
    if (compared("daily shop"))
        compare.One("daily shop", left.dailyShop, right.dailyShop);
    if (compared("daily info"))
        compare.One("daily info", left.dailyInfo, right.dailyInfo);
    if (compared("patrol"))
        compare.One("patrol", left.patrol, right.patrol);
    compare.List("mail", left.mails, right.mails, kId);
    compare.List("reward flag", left.rewardFlags, right.rewardFlags, kId);
    compare.List("daily quest", left.dailyQuests, right.dailyQuests, kId);
    compare.List("weekly quest", left.weeklyQuests, right.weeklyQuests, kId);
    compare.List("achievement", left.achievements, right.achievements, kId);
    compare.List("clear field", left.clearFields, right.clearFields, kId);
    if (compared("flags"))
        compare.List("flag", left.flags, right.flags, kId);
    compare.List("period point quest", left.periodPointQuests, right.periodPointQuests, kId);
    compare.List("period point quest module", left.periodPointQuestModules, right.periodPointQuestModules,
                 kId);
    compare.List("period product", left.periodProducts, right.periodProducts, kId);
    compare.List("account level product", left.accountLevelProducts, right.accountLevelProducts, kId);
    // The lines are moved out, so this has to stay behind the last comparison.
    comparison.differences = std::move(compare.out);
    return comparison;
}

}  // namespace tqv::test
