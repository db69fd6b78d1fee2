#pragma once
// Recording fakes of the outside services for tests. Each answers on a later frame, as the local
// implementations do, with an outcome the test sets, and records what the game asked of it.
// Services::InstallFakes() puts fresh ones in place; FakeServices reaches them by type.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace platform {

class FakeMobileServicesSdk : public MobileServicesSdk,
                              public std::enable_shared_from_this<FakeMobileServicesSdk> {
public:
    void CheckAndFixDependencies(std::function<void(std::string status)> done) override;
    void SetStatus(std::string status) { status_ = std::move(status); }
    int Checks() const { return checks_; }

private:
    std::string status_ = "available";
    int checks_ = 0;
};

class FakeEngineOnlineServices : public EngineOnlineServices,
                                 public std::enable_shared_from_this<FakeEngineOnlineServices> {
public:
    void Initialize(const std::string& environment,
                    std::function<void(bool ok, std::string error)> done) override;
    void SetResult(bool ok, std::string error = "") {
        ok_ = ok;
        error_ = std::move(error);
    }
    const std::vector<std::string>& Environments() const { return environments_; }

private:
    bool ok_ = true;
    std::string error_;
    std::vector<std::string> environments_;
};

class FakeGameServicesSignIn : public GameServicesSignIn,
                               public std::enable_shared_from_this<FakeGameServicesSignIn> {
public:
    void Authenticate(std::function<void(bool ok, std::string message)> done) override;
    std::string ServerAuthCode() const override { return code_; }
    void SetResult(bool ok, std::string message = "") {
        ok_ = ok;
        message_ = std::move(message);
    }
    void SetServerAuthCode(std::string code) { code_ = std::move(code); }
    int Authentications() const { return authentications_; }

private:
    bool ok_ = true;
    std::string message_;
    std::string code_ = "fake-server-auth-code";
    int authentications_ = 0;
};

class FakeAuthService : public AuthService, public std::enable_shared_from_this<FakeAuthService> {
public:
    void SignInWithCode(const std::string& code,
                        std::function<void(Result, std::string userIdOrError)> done) override;
    void SetResult(Result result, std::string userIdOrError) {
        result_ = result;
        userIdOrError_ = std::move(userIdOrError);
    }
    const std::vector<std::string>& Codes() const { return codes_; }

private:
    Result result_ = Result::Succeeded;
    std::string userIdOrError_ = "fake-user-id";
    std::vector<std::string> codes_;
};

class FakeRewardedAds : public RewardedAds, public std::enable_shared_from_this<FakeRewardedAds> {
public:
    void Initialize(std::function<void(bool ok)> done) override;
    void Load(const std::string& unitId, std::function<void(bool ok, std::string error)> done) override;
    bool IsLoaded(const std::string& unitId) const override { return loaded_.count(unitId) > 0; }
    // Shows the loaded ad (rewarded with the set reward when set to be watched to the end, then
    // closed); fails to show with a message when none is loaded or shows are set to fail.
    void Show(const std::string& unitId, ShowEvents events) override;

    void SetInitializeResult(bool ok) { initializeOk_ = ok; }
    // The next count loads fail ("no fill"); the ones after succeed.
    void SetFailingLoads(int count) { failingLoads_ = count; }
    void SetShowRewarded(bool rewarded) { showRewarded_ = rewarded; }
    void SetReward(int amount, std::string type) {
        rewardAmount_ = amount;
        rewardType_ = std::move(type);
    }
    // Every show fails with the message, spending the loaded ad; an empty message lets shows succeed.
    void SetShowFailure(std::string message) { showFailure_ = std::move(message); }
    int Initializations() const { return initializations_; }
    const std::vector<std::string>& Loads() const { return loads_; }
    const std::vector<std::string>& Shows() const { return shows_; }

private:
    bool initializeOk_ = true;
    int failingLoads_ = 0;
    bool showRewarded_ = true;
    int rewardAmount_ = 1;
    std::string rewardType_ = "Reward";
    std::string showFailure_;
    int initializations_ = 0;
    std::vector<std::string> loads_;
    std::vector<std::string> shows_;
    std::set<std::string> loaded_;
};

// Events are recorded at once: analytics has no answer to wait for.
class FakeAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
        // The value of the first parameter of that name; empty when there is none.
        std::string Value(const std::string& parameterName) const;
    };
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events_.push_back({name, parameters});
    }
    const std::vector<Event>& Events() const { return events_; }
    int Count(const std::string& name) const;
    // The last event of that name; none when there was none.
    const Event* Last(const std::string& name) const;
    void Clear() { events_.clear(); }

private:
    std::vector<Event> events_;
};

class FakePushMessaging : public PushMessaging, public std::enable_shared_from_this<FakePushMessaging> {
public:
    void Initialize(std::function<void(std::string token)> onToken,
                    std::function<void(PushMessage message)> onMessage) override;
    void SetToken(std::string token) { token_ = std::move(token); }
    // A message arriving from the service, handed to the game on a later frame.
    void Deliver(PushMessage message);
    int Initializations() const { return initializations_; }

private:
    std::string token_ = "fake-push-token";
    int initializations_ = 0;
    std::function<void(PushMessage message)> onMessage_;
};

// Starts on a later frame; HideApp plays the platform hiding or showing the game.
class FakeSocialSdk : public SocialSdk, public std::enable_shared_from_this<FakeSocialSdk> {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onInitialized,
                    std::function<void(bool isGameShown)> onHideApp) override;
    void ActivateApp() override { ++activations_; }
    void HideApp(bool isGameShown) {
        if (onHideApp_)
            onHideApp_(isGameShown);
    }
    int Activations() const { return activations_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHideApp_;
};

class FakeVibration : public Vibration {
public:
    void Vibrate(int milliseconds) override { vibrations_.push_back(milliseconds); }
    const std::vector<int>& Vibrations() const { return vibrations_; }

private:
    std::vector<int> vibrations_;
};

// The installed fakes by type; a test that has not called Services::InstallFakes() stops here.
class FakeServices {
public:
    static FakeMobileServicesSdk& MobileSdk();
    static FakeEngineOnlineServices& EngineServices();
    static FakeGameServicesSignIn& GameServices();
    static FakeAuthService& Auth();
    static FakeRewardedAds& Ads();
    static FakeAnalytics& Analytics();
    static FakePushMessaging& Push();
    static FakeVibration& Vibration();
    static FakeSocialSdk& Social();
};

}  // namespace platform
