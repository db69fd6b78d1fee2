#pragma once
// What a run of a chapter can have reached, worked out from the chapter's timeline, to bound the
// numbers a client reports at the end of the run:
// - time: the timeline stands still while a boss lives and ends once its last event is over, so
//   its time never passes the latest event end; a clear is only possible at that end;
// - kills: every kill is a spawned mob, so no more than the timeline spawns (and bosses among them);
// - gold: gold only comes from the pickup placed every 30 s of timeline time, at most 1000 a time.
#include <cstdint>
#include <optional>

#include "data/DataManager.h"
#include "packets/RequestPackets/GameEnd.h"

namespace tqv::server {

struct RunReport {
    bool cleared = false;
    float minutes = 0;
    std::int64_t kills = 0;
    std::int64_t bossKills = 0;
    std::int64_t gold = 0;
};

class RunLimits {
public:
    static constexpr float kPickupIntervalSeconds = 30;
    static constexpr std::int64_t kLargestGoldPickup = 1000;
    // Repeating spawns without a gap fire every frame; no client runs faster than this.
    static constexpr float kMaxFramesPerSecond = 240;
    // Frame steps and float rounding put the reported end a little off the table's times.
    static constexpr float kTimeSlackSeconds = 1;

    // None when the chapter has no game row, and so no timeline to play.
    static std::optional<RunLimits> ForChapter(const DataManager& tables, const ChapterData& chapter);

    // The report with every number inside what the run could have reached.
    RunReport Clamp(const RequestPackets::GameEnd& report) const;

    float MaxMinutes() const { return maxSeconds_ / 60; }
    std::int64_t MaxKills() const { return maxKills_; }
    std::int64_t MaxBossKills() const { return maxBossKills_; }
    std::int64_t MaxGold(float minutes) const;

private:
    float maxSeconds_ = 0;
    std::int64_t maxKills_ = 0;
    std::int64_t maxBossKills_ = 0;
};

}  // namespace tqv::server
