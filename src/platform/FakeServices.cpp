/*
 * Stands in for the outside services in tests: a request is recorded at once, and its answer is
 * handed to CompleteLater to arrive on a later frame. The outcome is mostly copied when the
 * request is made, so changing a setting afterwards affects later requests and not a pending one.
 * Callbacks may be empty and are tested before use. The accessors at the end fetch the installed
 * service and check that it is the fake asked for.
 */
#include "platform/FakeServices.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/CompleteLater.h"

namespace platform {
namespace {

template <typename Fake, typename Service>
Fake& Installed(const std::shared_ptr<Service>& service, const char* what) {
    // Yields null both for a missing service and for one of another type, so either ends the test
    // here. The returned reference shares no ownership; don't keep it past a new installation of
    // services.
    auto* fake = dynamic_cast<Fake*>(service.get());
    if (fake == nullptr) {
        std::fprintf(
            stderr, "FakeServices: the %s in use is not a fake; call Services::InstallFakes() first\n", what);
        std::abort();
    }
    return *fake;
}

}  // namespace

void FakeMobileServicesSdk::CheckAndFixDependencies(std::function<void(std::string status)> done) {
    ++checks_;
    // Copies status_ now: a SetStatus made before the answer arrives does not change it.
    CompleteLater(*this, [status = status_, done = std::move(done)](FakeMobileServicesSdk&) {
        if (done)
            done(status);
    });
}

void FakeEngineOnlineServices::Initialize(const std::string& environment,
                                          std::function<void(bool ok, std::string error)> done) {
    environments_.push_back(environment);
    CompleteLater(*this, [ok = ok_, error = error_, done = std::move(done)](FakeEngineOnlineServices&) {
        if (done)
            done(ok, error);
    });
}

void FakeGameServicesSignIn::Authenticate(std::function<void(bool ok, std::string message)> done) {
    ++authentications_;
    CompleteLater(*this, [ok = ok_, message = message_, done = std::move(done)](FakeGameServicesSignIn&) {
        if (done)
            done(ok, message);
    });
}

void FakeAuthService::SignInWithCode(const std::string& code,
                                     std::function<void(Result, std::string userIdOrError)> done) {
    codes_.push_back(code);
    CompleteLater(*this, [result = result_, text = userIdOrError_, done = std::move(done)](FakeAuthService&) {
        if (done)
            done(result, text);
    });
}

void FakeRewardedAds::Initialize(std::function<void(bool ok)> done) {
    ++initializations_;
    CompleteLater(*this, [ok = initializeOk_, done = std::move(done)](FakeRewardedAds&) {
        if (done)
            done(ok);
    });
}

void FakeRewardedAds::Load(const std::string& unitId, std::function<void(bool ok, std::string error)> done) {
    loads_.push_back(unitId);
    // Decided when asked, so the order of the Load calls counts. After SetFailingLoads(2), the
    // first two loads take the counter to 1 and 0 and fail, and the third fills.
    bool fills = failingLoads_ <= 0;
    if (!fills)
        --failingLoads_;
    CompleteLater(*this, [unitId, fills, done = std::move(done)](FakeRewardedAds& self) {
        // The unit counts as loaded only once the answer arrives, and before done runs, so done
        // may call Show at once. Being a set, loaded_ holds one ad per unit however many loads
        // fill.
        if (fills)
            self.loaded_.insert(unitId);
        if (done)
            done(fills, fills ? "" : "no fill");
    });
}

void FakeRewardedAds::Show(const std::string& unitId, ShowEvents events) {
    shows_.push_back(unitId);
    // The ad is spent at the call and not at the answer, so a second Show of the same unit fails
    // unless another load has filled it.
    const bool wasLoaded = loaded_.erase(unitId) > 0;
    std::string failure = wasLoaded ? showFailure_ : "no ad loaded for unit " + unitId;
    CompleteLater(*this, [failure = std::move(failure), rewarded = showRewarded_, amount = rewardAmount_,
                          type = rewardType_, events = std::move(events)](FakeRewardedAds&) {
        // An empty failure text means success, which is why SetShowFailure with an empty message
        // lets shows work again.
        if (!failure.empty()) {
            if (events.failedToShow)
                events.failedToShow(failure);
            return;
        }
        // The reward comes before the closing. By default the game sees rewarded(1, "Reward") and
        // then closed; with SetShowRewarded(false) it sees just closed.
        if (rewarded && events.rewarded)
            events.rewarded(amount, type);
        if (events.closed)
            events.closed();
    });
}

std::string FakeAnalytics::Event::Value(const std::string& parameterName) const {
    auto found = std::find_if(parameters.begin(), parameters.end(),
                              [&](const auto& parameter) { return parameter.first == parameterName; });
    return found == parameters.end() ? std::string() : found->second;
}

int FakeAnalytics::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const Event& event) { return event.name == name; }));
}

const FakeAnalytics::Event* FakeAnalytics::Last(const std::string& name) const {
    // Searches from the newest event back. The pointer leads into events_, so a further LogEvent
    // or a Clear can leave it dangling.
    auto found = std::find_if(events_.rbegin(), events_.rend(),
                              [&](const Event& event) { return event.name == name; });
    return found == events_.rend() ? nullptr : &*found;
}

void FakePushMessaging::Initialize(std::function<void(std::string token)> onToken,
                                   std::function<void(PushMessage message)> onMessage) {
    ++initializations_;
    // Stored at once, without waiting for the token, so a message can arrive before the token has
    // been handed over.
    onMessage_ = std::move(onMessage);
    CompleteLater(*this, [token = token_, onToken = std::move(onToken)](FakePushMessaging&) {
        if (onToken)
            onToken(token);
    });
}

void FakeSocialSdk::Initialize(std::function<void()> onInitialized, std::function<void(bool)> onHideApp) {
    // Stored at once, so HideApp reaches the game even while IsInitialized is still false.
    onHideApp_ = std::move(onHideApp);
    CompleteLater(*this, [onInitialized = std::move(onInitialized)](FakeSocialSdk& sdk) {
        // Set before the callback, which may then rely on IsInitialized.
        sdk.initialized_ = true;
        if (onInitialized)
            onInitialized();
    });
}

void FakePushMessaging::Deliver(PushMessage message) {
    // The handler is looked up on delivery. A message sent before Initialize still arrives if a
    // handler is there by then; otherwise it is dropped.
    CompleteLater(*this, [message = std::move(message)](FakePushMessaging& self) {
        if (self.onMessage_)
            self.onMessage_(message);
    });
}

// Like the accessors below, looks the service up on each call, so it follows a fresh installation
// of fakes.
FakeMobileServicesSdk& FakeServices::MobileSdk() {
    return Installed<FakeMobileServicesSdk>(Services::Current().mobileSdk, "mobile services SDK");
}

FakeEngineOnlineServices& FakeServices::EngineServices() {
    return Installed<FakeEngineOnlineServices>(Services::Current().engineServices, "engine online services");
}

FakeGameServicesSignIn& FakeServices::GameServices() {
    return Installed<FakeGameServicesSignIn>(Services::Current().gameServices, "game-services sign-in");
}

FakeAuthService& FakeServices::Auth() {
    return Installed<FakeAuthService>(Services::Current().auth, "auth service");
}

FakeRewardedAds& FakeServices::Ads() {
    return Installed<FakeRewardedAds>(Services::Current().ads, "rewarded ads");
}

FakeAnalytics& FakeServices::Analytics() {
    return Installed<FakeAnalytics>(Services::Current().analytics, "analytics");
}

FakePushMessaging& FakeServices::Push() {
    return Installed<FakePushMessaging>(Services::Current().push, "push messaging");
}

FakeVibration& FakeServices::Vibration() {
    return Installed<FakeVibration>(Services::Current().vibration, "vibration");
}

FakeSocialSdk& FakeServices::Social() {
    return Installed<FakeSocialSdk>(Services::Current().social, "social SDK");
}

}  // namespace platform
