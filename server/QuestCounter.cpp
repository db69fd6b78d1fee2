/*
 * Turns counts and levels reached into changes of the account's stored quest records. Count and
 * Reach each wrap one step, let QuestStore::StartDay bring the day up to date and then enter
 * ApplyStarted, which StartDay itself calls on a new day with the login step. ApplyStarted drops
 * empty steps and runs four passes: daily, weekly, achievements and modules. The passes choose the
 * records and the table row that gives type and target, while Advance does the arithmetic, stores
 * what changed and adds it to the reply.
 */
#include "QuestCounter.h"

#include <algorithm>
#include <set>

#include "CurrencyStore.h"
#include "QuestStore.h"
#include "RecordStore.h"
#include "packets/records/PlayerAchievementDataRecord.h"
#include "packets/records/PlayerDailyQuestDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"
#include "packets/records/PlayerWeeklyQuestDataRecord.h"

namespace tqv::server {
namespace {

using Step = QuestCounter::Step;

// A raise keeps the higher number: 12 stays 12 on reaching 10 and becomes 15 on reaching 15. A
// count is added to what is there.
std::int64_t Applied(const Step& step, std::int64_t value) {
    return step.raise ? std::max(value, step.amount) : CurrencyStore::SaturatingSum(value, step.amount);
}

// Daily, weekly and module progress stops at its target; an achievement's carries on into the
// chain's next step.
std::int64_t Progressed(const Step& step, std::int64_t value, std::int64_t target, bool capped) {
    const std::int64_t next = Applied(step, value);
    // The ceiling is the larger of target and present value. With target 10, 8 plus 5 gives 10,
    // while a stored 12 stays 12 instead of being cut back to 10.
    return capped ? std::min(next, std::max(target, value)) : next;
}

// Updates the unclaimed records whose row counts a step's type; target(record, type) is null for
// a record of another type (or of no row). A record changed by several steps is written once.
template <class Record, class Target>
void Advance(RequestContext& context, std::vector<Record> records, std::span<const Step> steps, bool capped,
             Target target) {
    RecordStore<Record> store(context.Db());
    for (Record& record : records) {
        if (record.IsReward)
            continue;
        const std::int64_t before = record.Value;
        // Each step works on the value the previous one left, so order matters: from 0, raising to
        // 5 and then adding 1 gives 6, the other way round 5.
        for (const Step& step : steps) {
            if (const std::int64_t* goal = target(record, step.type))
                record.Value = Progressed(step, record.Value, *goal, capped);
        }
        // A capped quest already at its target ends up here, so it is neither rewritten nor sent
        // again.
        if (record.Value == before)
            continue;
        // Put writes under the record's own Id, so records handed in by a caller must already have
        // been stored and numbered.
        store.Put(context.AccountId(), record);
        context.Progress().Add(record);
    }
}

template <class Record, class Manager>
void AdvancePeriod(RequestContext& context, const Manager& table, std::span<const Step> steps,
                   std::optional<std::vector<Record>> held) {
    std::vector<Record> current =
        held ? std::move(*held) : RecordStore<Record>(context.Db()).All(context.AccountId());
    // The end is exclusive: a record whose UntilAt equals now no longer counts.
    std::erase_if(current, [&](const Record& record) { return record.UntilAt <= context.Now(); });
    Advance(context, std::move(current), steps, true,
            [&](const Record& record, QuestType type) -> const std::int64_t* {
                const auto* row = table.GetByDataId(record.DataId);
                return row != nullptr && row->QuestType == type ? &row->Value : nullptr;
            });
}

void AdvanceAchievements(RequestContext& context, std::span<const Step> steps,
                         std::optional<std::vector<PlayerAchievementDataRecord>> held) {
    const AchievementDataManager& table = context.Tables().Achievement();
    // Uncapped, so 8 plus 5 against a target of 10 stores 13, and the next step of the chain
    // begins with 13.
    Advance(context,
            held ? std::move(*held)
                 : RecordStore<PlayerAchievementDataRecord>(context.Db()).All(context.AccountId()),
            steps, false,
            [&](const PlayerAchievementDataRecord& record, QuestType type) -> const std::int64_t* {
                const AchievementData* row = table.GetByDataId(record.DataId);
                return row != nullptr && row->QuestType == type ? &row->Value : nullptr;
            });
}

// Modules count while their quest's period runs, also those of days not open yet.
void AdvanceModules(RequestContext& context, std::span<const Step> steps) {
    std::set<std::int64_t> running;
    for (const PlayerPeriodPointQuestDataRecord& quest :
         RecordStore<PlayerPeriodPointQuestDataRecord>(context.Db()).All(context.AccountId())) {
        if (quest.StartAt <= context.Now() && context.Now() < quest.EndAt)
            running.insert(quest.Id);
    }
    if (running.empty())
        return;
    std::vector<PlayerPeriodPointQuestModuleDataRecord> modules =
        RecordStore<PlayerPeriodPointQuestModuleDataRecord>(context.Db()).All(context.AccountId());
    // A module is matched to its period only through the id of its quest, so modules of quests
    // outside their period drop out here.
    std::erase_if(modules, [&](const auto& module) { return !running.contains(module.PlayerPeriodQuestId); });
    const PeriodPointQuestModuleDataManager& table = context.Tables().PeriodPointQuestModule();
    Advance(context, std::move(modules), steps, true,
            [&](const PlayerPeriodPointQuestModuleDataRecord& module, QuestType type) -> const std::int64_t* {
                const PeriodPointQuestModuleData* row = table.GetByDataId(module.DataId);
                return row != nullptr && row->QuestType == type ? &row->QuestValue : nullptr;
            });
}

void Apply(RequestContext& context, const Step& step) {
    // ApplyStarted filters such steps too, but stopping here also spares StartDay's reads and
    // writes.
    if (step.type == QuestType::None || step.amount <= 0)
        return;
    // Must come first: otherwise the count would meet yesterday's quests, which AdvancePeriod
    // discards as ended, and be lost for the new day.
    QuestStore::StartDay(context);
    QuestCounter::ApplyStarted(context, std::span(&step, 1));
}

}  // namespace

void QuestCounter::ApplyStarted(RequestContext& context, std::span<const Step> steps, Held held) {
    std::vector<Step> counted(steps.begin(), steps.end());
    std::erase_if(counted, [](const Step& step) { return step.type == QuestType::None || step.amount <= 0; });
    if (counted.empty())
        return;
    // A kind left unset in held is read from the store, as the weekly quests are when a new day
    // begins in the middle of a week.
    AdvancePeriod(context, context.Tables().DailyQuest(), counted, std::move(held.dailyQuests));
    AdvancePeriod(context, context.Tables().WeeklyQuest(), counted, std::move(held.weeklyQuests));
    AdvanceAchievements(context, counted, std::move(held.achievements));
    AdvanceModules(context, counted);
}

void QuestCounter::Count(RequestContext& context, QuestType type, std::int64_t amount) {
    Apply(context, {type, false, amount});
}

void QuestCounter::Reach(RequestContext& context, QuestType type, std::int64_t value) {
    Apply(context, {type, true, value});
}

}  // namespace tqv::server
