/*
 * Keeps one rewarded ad loaded and shows it on request. InitAds starts the service and then the
 * first load; a failed load is retried after growing waits, and a closed or failed show requests
 * the next ad. LoadRewardAds does not load: it shows the ad that is ready and keeps the caller's
 * callback until the reward event runs it. Service callbacks pass through WhileAlive, so they do
 * nothing once the manager is gone.
 */
#include "framework/AdsManager.h"

#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/RoutineHost.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "platform/Services.h"

namespace tqv {

namespace {

// Looked up on each use instead of being stored; it may be null.
platform::RewardedAds* AdsService() {
    return platform::Services::Current().ads.get();
}

}  // namespace

// The token holds a pointer to the manager without owning it. It is released with the manager,
// which makes the weak references in pending callbacks expire.
AdsManager::AdsManager() : aliveToken_(std::make_shared<AdsManager*>(this)) {}

AdsManager::~AdsManager() {
    // The retry coroutine uses the manager directly, without the token, so it has to be stopped
    // here.
    RoutineHost::StopShared(retryRoutine_);
}

template <typename Function>
auto AdsManager::WhileAlive(Function function) {
    // Captures the token weakly: a strong copy would keep it alive in the service and defeat the
    // check. The function receives the manager as its first argument, ahead of the event's own.
    return [weak = std::weak_ptr<AdsManager*>(aliveToken_), function = std::move(function)](auto&&... args) {
        if (auto alive = weak.lock())
            function(**alive, std::forward<decltype(args)>(args)...);
    };
}

void AdsManager::InitAds() {
    platform::RewardedAds* ads = AdsService();
    if (!ads) {
        Log::Error("[Ads] : no advertising service");
        return;
    }
    ads->Initialize(WhileAlive([](AdsManager& self, bool ok) {
        if (!ok) {
            Log::Error("[Ads] : the advertising service did not start");
            return;
        }
        self.LoadRewardedAd();
    }));
}

void AdsManager::LoadRewardedAd() {
    platform::RewardedAds* ads = AdsService();
    if (!ads)
        return;
    // Means that an ad was requested, not that it arrived; IsRewardedAdReady also asks the
    // service.
    rewardedAd_ = true;
    // Drops a retry still waiting, so that it does not start another load on top of this one.
    RoutineHost::StopShared(retryRoutine_);
    const int loadId = ++loadId_;
    ads->Load(RewardAdUnitId, WhileAlive([loadId](AdsManager& self, bool ok, const std::string& error) {
                  // Completions of an earlier request are ignored. If load 1 reports after load 2
                  // has begun, 1 differs from loadId_ and no retry is scheduled for it.
                  if (loadId != self.loadId_)
                      return;
                  if (ok)
                      self.HandleRewardedAdLoaded();
                  else
                      self.HandleRewardedAdFailedToLoad(error);
              }));
}

bool AdsManager::IsRewardedAdReady() const {
    platform::RewardedAds* ads = AdsService();
    return rewardedAd_ && ads && ads->IsLoaded(RewardAdUnitId);
}

void AdsManager::LoadRewardAds(std::function<void()> callback) {
    // While an ad is on screen a new request starts no second show; its callback replaces the
    // waiting one and gets the reward of the current ad.
    if (showing_) {
        rewardedAdCallback_ = std::move(callback);
        return;
    }
    if (!IsRewardedAdReady()) {
        ShowNotLoadedToast();
        return;
    }
    rewardedAdCallback_ = std::move(callback);
    // Set before Show, so that a failure reported during that call can clear it and is not
    // overwritten afterwards.
    showing_ = true;
    HandleRewardedAdOpening();
    platform::RewardedAds::ShowEvents events;
    events.failedToShow = WhileAlive([](AdsManager& self, const std::string& message) {
        self.showing_ = false;
        self.HandleRewardedAdFailedToShow(message);
    });
    events.rewarded = WhileAlive([](AdsManager& self, int amount, const std::string& type) {
        self.HandleRewardedAdRewarded(amount, type);
    });
    events.closed = WhileAlive([](AdsManager& self) {
        self.showing_ = false;
        self.HandleRewardedAdClosed();
    });
    // Not tested for null here because IsRewardedAdReady has already required the service.
    AdsService()->Show(RewardAdUnitId, std::move(events));
}

void AdsManager::ShowNotLoadedToast() {
    auto* toast = UIManager::Instance().GetUI<UIToast>();
    if (!toast)
        return;
    toast->SetText(LocalizeManager::Instance().GetText("NotLoadedAds"));
    toast->Open();
}

void AdsManager::HandleRewardedAdLoaded() {
    loadRetries_ = 0;
    Log::Print("HandleRewardedAdLoaded event received");
}

void AdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    Log::Print("HandleRewardedAdFailedToLoad event received with message: " + message);
    ScheduleLoadRetry();
}

void AdsManager::HandleRewardedAdOpening() {
    Log::Print("HandleRewardedAdOpening event received");
}

// The shown ad is spent; without a new request the player would see no ad again.
void AdsManager::HandleRewardedAdFailedToShow(const std::string& message) {
    Log::Print("HandleRewardedAdFailedToShow event received with message: " + message);
    LoadRewardedAd();
}

void AdsManager::HandleRewardedAdRewarded(int amount, const std::string& type) {
    Log::Print("HandleRewardedAdRewarded event received for " + std::to_string(amount) + " " + type);
    if (!rewardedAdCallback_)
        return;
    // Emptied before the call, so that a repeated reward event grants nothing and a callback
    // stored by the called code is not wiped afterwards.
    auto callback = std::move(rewardedAdCallback_);
    rewardedAdCallback_ = nullptr;
    callback();
}

void AdsManager::HandleRewardedAdClosed() {
    Log::Print("HandleRewardedAdClosed event received");
    // Closing an ad gives the next load a full set of retries, even after they had run out.
    loadRetries_ = 0;
    LoadRewardedAd();
}

void AdsManager::ScheduleLoadRetry() {
    if (loadRetries_ >= kMaxLoadRetries) {
        // One more than the retries, since the first load failed too.
        Log::Error("[Ads] : rewarded ad failed to load " + std::to_string(loadRetries_ + 1) +
                   " times; waiting for the next close");
        return;
    }
    // The wait doubles with each failure in a row: 1, 2, then 4 times kFirstRetrySeconds. The
    // counter is raised after the wait is computed, so the first retry uses the factor 1.
    const float wait = kFirstRetrySeconds * static_cast<float>(1 << loadRetries_);
    ++loadRetries_;
    retryRoutine_ = RoutineHost::Shared().StartRoutine(RetryLoadAfter(wait));
}

platform::Routine AdsManager::RetryLoadAfter(float seconds) {
    co_await platform::WaitForSecondsRealtime{seconds};
    LoadRewardedAd();
}

}  // namespace tqv
