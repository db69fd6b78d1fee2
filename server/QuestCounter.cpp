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

struct Step {
    QuestType type = QuestType::None;
    bool raise = false;  // Reach: the value is a level reached, not an amount added
    std::int64_t amount = 0;

    std::int64_t Applied(std::int64_t value) const {
        return raise ? std::max(value, amount) : CurrencyStore::SaturatingSum(value, amount);
    }
};

// Daily, weekly and module progress stops at its target; an achievement's carries on into the
// chain's next step.
std::int64_t Progressed(const Step& step, std::int64_t value, std::int64_t target, bool capped) {
    const std::int64_t next = step.Applied(value);
    return capped ? std::min(next, std::max(target, value)) : next;
}

// Updates the unclaimed records whose row counts the step's type; target(record) is null for a
// record of another type (or of no row).
template <class Record, class Target>
void Advance(RequestContext& context, std::vector<Record> records, const Step& step, bool capped,
             Target target) {
    RecordStore<Record> store(context.Db());
    for (Record& record : records) {
        const std::int64_t* goal = target(record);
        if (goal == nullptr || record.IsReward)
            continue;
        const std::int64_t value = Progressed(step, record.Value, *goal, capped);
        if (value == record.Value)
            continue;
        record.Value = value;
        store.Put(context.AccountId(), record);
        context.Progress().Add(record);
    }
}

template <class Record, class Manager>
void AdvancePeriod(RequestContext& context, const Manager& table, const Step& step) {
    RecordStore<Record> store(context.Db());
    std::vector<Record> current = store.All(context.AccountId());
    std::erase_if(current, [&](const Record& record) { return record.UntilAt <= context.Now(); });
    Advance(context, std::move(current), step, true, [&](const Record& record) -> const std::int64_t* {
        const auto* row = table.GetByDataId(record.DataId);
        return row != nullptr && row->QuestType == step.type ? &row->Value : nullptr;
    });
}

void AdvanceAchievements(RequestContext& context, const Step& step) {
    const AchievementDataManager& table = context.Tables().Achievement();
    Advance(context, RecordStore<PlayerAchievementDataRecord>(context.Db()).All(context.AccountId()), step,
            false, [&](const PlayerAchievementDataRecord& record) -> const std::int64_t* {
                const AchievementData* row = table.GetByDataId(record.DataId);
                return row != nullptr && row->QuestType == step.type ? &row->Value : nullptr;
            });
}

// Modules count while their quest's period runs, also those of days not open yet.
void AdvanceModules(RequestContext& context, const Step& step) {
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
    std::erase_if(modules, [&](const auto& module) { return !running.contains(module.PlayerPeriodQuestId); });
    const PeriodPointQuestModuleDataManager& table = context.Tables().PeriodPointQuestModule();
    Advance(context, std::move(modules), step, true,
            [&](const PlayerPeriodPointQuestModuleDataRecord& module) -> const std::int64_t* {
                const PeriodPointQuestModuleData* row = table.GetByDataId(module.DataId);
                return row != nullptr && row->QuestType == step.type ? &row->QuestValue : nullptr;
            });
}

void Apply(RequestContext& context, const Step& step) {
    if (step.type == QuestType::None || step.amount <= 0)
        return;
    QuestStore::StartDay(context);
    AdvancePeriod<PlayerDailyQuestDataRecord>(context, context.Tables().DailyQuest(), step);
    AdvancePeriod<PlayerWeeklyQuestDataRecord>(context, context.Tables().WeeklyQuest(), step);
    AdvanceAchievements(context, step);
    AdvanceModules(context, step);
}

}  // namespace

void QuestCounter::Count(RequestContext& context, QuestType type, std::int64_t amount) {
    Apply(context, {type, false, amount});
}

void QuestCounter::Reach(RequestContext& context, QuestType type, std::int64_t value) {
    Apply(context, {type, true, value});
}

}  // namespace tqv::server
