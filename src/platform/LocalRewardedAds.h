#pragma once
// Local rewarded ads: every load fills, and an ad shown is watched to the end and earns
// kRewardAmount of kRewardType. Like a real ad, a loaded ad is shown once; the next show needs a new
// load, and a show without a loaded ad fails with a message.
#include <memory>
#include <set>
#include <string>

#include "platform/Services.h"

namespace platform {

class LocalRewardedAds : public RewardedAds, public std::enable_shared_from_this<LocalRewardedAds> {
public:
    void Initialize(std::function<void(bool ok)> done) override;
    void Load(const std::string& unitId, std::function<void(bool ok, std::string error)> done) override;
    bool IsLoaded(const std::string& unitId) const override { return loaded_.count(unitId) > 0; }
    void Show(const std::string& unitId, ShowEvents events) override;

    static constexpr int kRewardAmount = 1;
    static constexpr const char* kRewardType = "Reward";

private:
    std::set<std::string> loaded_;
};

}  // namespace platform
