#pragma once
// Front of the rewarded-advertising service. One rewarded ad at a time is loaded or loading; a new
// one is requested after each close. A failed load is tried again on later frames with a growing
// real-time wait (1, 2, 4, 8, 16 s), at most kMaxLoadRetries times in a row; a successful load or
// a close starts the count again. The reward's amount and type are the service's; an ad that fails
// to show is logged with the service's message, keeps the callback for the next show and is
// replaced by a new request, as a closed one is.
#include <functional>
#include <memory>
#include <string>

#include "framework/SingletonBase.h"
#include "platform/Routine.h"

namespace tqv {

class AdsManager : public SingletonBase<AdsManager> {
public:
    static constexpr int kMaxLoadRetries = 5;
    static constexpr float kFirstRetrySeconds = 1;

    std::string RewardAdUnitId = "tqv-rewarded-main";

    AdsManager();
    ~AdsManager() override;

    // Starts the service; once it has started, loads the first ad.
    void InitAds();
    // Requests a new ad; an answer to an earlier request no longer counts.
    void LoadRewardedAd();
    // Shows the ready ad and keeps the callback for the reward; while an ad is showing only the
    // callback is replaced. With no ad ready the toast "NotLoadedAds" opens and the callback is dropped.
    void LoadRewardAds(std::function<void()> callback);
    bool IsRewardedAdReady() const;
    int LoadRetries() const { return loadRetries_; }

private:
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdRewarded(int amount, const std::string& type);
    void HandleRewardedAdClosed();
    void ShowNotLoadedToast();
    void ScheduleLoadRetry();
    platform::Routine RetryLoadAfter(float seconds);

    // Answers of the service may arrive after this manager was replaced; they check this token.
    template <typename Function>
    auto WhileAlive(Function function);

    bool rewardedAd_ = false;  // an ad object exists once the service has started
    bool showing_ = false;
    int loadId_ = 0;
    int loadRetries_ = 0;
    std::function<void()> rewardedAdCallback_;
    platform::RoutineHandle retryRoutine_;
    std::shared_ptr<AdsManager*> aliveToken_;
};

}  // namespace tqv
