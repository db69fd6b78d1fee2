/*
 * Turns a chapter's timeline into the longest time and the most kills a run can have, then holds a
 * client's report to them. ForChapter gathers the limits from the rows and Clamp applies them.
 * Clamp settles time before gold and kills before boss kills, because each later limit depends on
 * the earlier result.
 */
#include "RunLimits.h"

#include <algorithm>
#include <cmath>

namespace tqv::server {
namespace {

std::int64_t NonNegative(std::int64_t value) {
    return std::max<std::int64_t>(0, value);
}

float NonNegative(float value) {
    // NaN and infinity count as 0. An infinite reported time would otherwise pass as a full run.
    return std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
}

// A count from table floats, held to a range in which no sum of counts can overflow.
std::int64_t WholeCount(double value) {
    constexpr double kMaxCount = 1e6;
    // The clamp comes before the cast because converting a double outside the integer's range is
    // undefined.
    return static_cast<std::int64_t>(std::clamp(value, 0.0, kMaxCount));
}

// Mobs one timeline row brings onto the field.
std::int64_t SpawnsOf(const SequenceData& row) {
    if (row.EventType == "SpawnOnce") {
        return NonNegative(std::int64_t{row.BeginSpawnCount});
    }
    if (row.EventType == "SpawnRepeat") {
        const float duration = NonNegative(row.Duration);
        const float gap = NonNegative(row.SpawnTimeGap);
        // The + 1 is the batch at the very start. A duration of 10 with a gap of 3 gives 3 + 1 = 4
        // batches; with no gap it gives 10 * 240 + 1 = 2401.
        const std::int64_t batches = gap > 0
                                         ? WholeCount(double{duration} / gap) + 1
                                         : WholeCount(double{duration} * RunLimits::kMaxFramesPerSecond) + 1;
        return NonNegative(std::int64_t{row.BeginSpawnCount}) +
               NonNegative(std::int64_t{row.SpawnCountAtOnce}) * batches;
    }
    if (row.EventType == "SubBoss" || row.EventType == "Boss") {
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<RunLimits> RunLimits::ForChapter(const DataManager& tables, const ChapterData& chapter) {
    const GameData* game = tables.Game().Find(chapter.GameDataId);
    if (game == nullptr) {
        return std::nullopt;
    }
    RunLimits limits;
    for (const SequenceData* row : tables.ChapterSequence().GetAllBySequenceKey(game->SequenceKey)) {
        // Rows can overlap, so the latest end counts, not the sum of durations.
        limits.maxSeconds_ =
            std::max(limits.maxSeconds_, NonNegative(row->EventTime) + NonNegative(row->Duration));
        const std::int64_t spawns = SpawnsOf(*row);
        limits.maxKills_ += spawns;
        // Bosses are counted in maxKills_ as well.
        if (row->MobType == "boss") {
            limits.maxBossKills_ += spawns;
        }
    }
    return limits;
}

std::int64_t RunLimits::MaxGold(float minutes) const {
    // Only full intervals count: 5.4 minutes are 324 s, so 10 pickups and 10000 gold.
    return WholeCount(double{NonNegative(minutes)} * 60 / kPickupIntervalSeconds) * kLargestGoldPickup;
}

RunReport RunLimits::Clamp(const RequestPackets::GameEnd& report) const {
    RunReport run;
    const float reportedSeconds = NonNegative(report.Minutes) * 60;
    run.minutes = std::min(reportedSeconds, maxSeconds_) / 60;
    // Compares the uncapped time: with maxSeconds_ at 600, a report of 599 s can be a clear and
    // 598 s cannot.
    run.cleared = report.IsClear && reportedSeconds + kTimeSlackSeconds >= maxSeconds_;
    run.kills = std::clamp<std::int64_t>(report.MonsterKill, 0, maxKills_);
    run.bossKills = std::clamp<std::int64_t>(report.BossMonsterKill, 0, std::min(maxBossKills_, run.kills));
    const std::int64_t maxGold = MaxGold(run.minutes);
    for (const auto& [currency, amount] : report.Rewards) {
        if (currency == CurrencyType::Gold && amount > 0) {
            // Each amount is capped before it is added, so the sum cannot overflow.
            run.gold = std::min(maxGold, run.gold + std::min(amount, maxGold));
        }
    }
    return run;
}

}  // namespace tqv::server
