/*
 * Each request is passed on through CompleteLater, and loaded_ links the calls: Load adds a unit
 * to it and Show takes the unit out again.
 */
#include "platform/LocalRewardedAds.h"

#include "platform/CompleteLater.h"

namespace platform {

void LocalRewardedAds::Initialize(std::function<void(bool ok)> done) {
    CompleteLater(*this, [done = std::move(done)](LocalRewardedAds&) {
        if (done)
            done(true);
    });
}

void LocalRewardedAds::Load(const std::string& unitId, std::function<void(bool ok, std::string error)> done) {
    CompleteLater(*this, [unitId, done = std::move(done)](LocalRewardedAds& self) {
        self.loaded_.insert(unitId);
        if (done)
            done(true, "");
    });
}

void LocalRewardedAds::Show(const std::string& unitId, ShowEvents events) {
    // The ad is used up at the call, not in the later step, so of two shows in a row after one
    // load only the first earns the reward and the second gets failedToShow.
    const bool wasLoaded = loaded_.erase(unitId) > 0;
    CompleteLater(*this, [unitId, wasLoaded, events = std::move(events)](LocalRewardedAds&) {
        if (!wasLoaded) {
            if (events.failedToShow)
                events.failedToShow("no ad loaded for unit " + unitId);
            return;
        }
        if (events.rewarded)
            events.rewarded(kRewardAmount, kRewardType);
        if (events.closed)
            events.closed();
    });
}

}  // namespace platform
