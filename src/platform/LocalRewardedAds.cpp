#include "platform/LocalRewardedAds.h"

#include "platform/CompleteLater.h"
#include "platform/EngineLog.h"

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

void LocalRewardedAds::Show(const std::string& unitId, std::function<void(bool rewarded)> closed) {
    bool wasLoaded = loaded_.erase(unitId) > 0;
    if (!wasLoaded)
        EngineLog::Warning("LocalRewardedAds: no ad loaded for unit " + unitId);
    CompleteLater(*this, [wasLoaded, closed = std::move(closed)](LocalRewardedAds&) {
        if (closed)
            closed(wasLoaded);
    });
}

}  // namespace platform
