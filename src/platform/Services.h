#pragma once
// Outside services the game signs in to and reports to. Each has a local implementation that works
// on this machine and a recording fake for tests; Services holds the ones in use.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Mobile services SDK start-up: a dependency check that answers a status name ("available").
class MobileServicesSdk {
public:
    virtual ~MobileServicesSdk() = default;
    virtual void CheckAndFixDependencies(std::function<void(std::string status)> done) = 0;
};

// Engine online services start-up.
class EngineOnlineServices {
public:
    virtual ~EngineOnlineServices() = default;
    virtual void Initialize(const std::string& environment,
                            std::function<void(bool ok, std::string error)> done) = 0;
};

// Platform game-services sign-in that yields a server authentication code.
class GameServicesSignIn {
public:
    virtual ~GameServicesSignIn() = default;
    virtual void Authenticate(std::function<void(bool ok, std::string message)> done) = 0;
    virtual std::string ServerAuthCode() const = 0;
};

// Authentication service: signs in with the server authentication code and yields a user id.
class AuthService {
public:
    enum class Result { Succeeded, Cancelled, Failed };
    virtual ~AuthService() = default;
    virtual void SignInWithCode(const std::string& code,
                                std::function<void(Result, std::string userIdOrError)> done) = 0;
};

class RewardedAds {
public:
    // What the service reports about one shown ad. An ad that fails to show reports only that;
    // one that shows reports the reward when the user watched to the end, then that it closed.
    struct ShowEvents {
        std::function<void(std::string message)> failedToShow;
        std::function<void(int amount, std::string type)> rewarded;
        std::function<void()> closed;
    };

    virtual ~RewardedAds() = default;
    virtual void Initialize(std::function<void(bool ok)> done) = 0;
    virtual void Load(const std::string& unitId, std::function<void(bool ok, std::string error)> done) = 0;
    virtual bool IsLoaded(const std::string& unitId) const = 0;
    virtual void Show(const std::string& unitId, ShowEvents events) = 0;
};

// An event's parameters as (name, value) in the order given; a name may appear more than once.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

struct PushMessage {
    std::string from;  // the sender
    std::string title;
    std::string body;
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual void Initialize(std::function<void(std::string token)> onToken,
                            std::function<void(PushMessage message)> onMessage) = 0;
};

// A social SDK's start-up: initialised once per launch, then told of every app activation. It tells
// the game when the app is hidden or shown again.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized,
                            std::function<void(bool isGameShown)> onHideApp) = 0;
    virtual void ActivateApp() = 0;
};

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

// The services in use. Defaults are the local implementations; tests install fakes.
struct Services {
    std::shared_ptr<MobileServicesSdk> mobileSdk;
    std::shared_ptr<EngineOnlineServices> engineServices;
    std::shared_ptr<GameServicesSignIn> gameServices;
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<RewardedAds> ads;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<PushMessaging> push;
    std::shared_ptr<Vibration> vibration;
    std::shared_ptr<SocialSdk> social;

    static Services& Current();
    static void InstallLocal();  // the local implementations (done on first Current())
    static void InstallFakes();  // the recording fakes of FakeServices.h
};

}  // namespace platform
