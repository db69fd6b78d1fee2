#pragma once
// The local stand-ins for the outside services that need no state of their own worth a file: they
// answer as a healthy service would. The auth service, ads and analytics have files of their own.
#include <memory>
#include <string>

#include "platform/Services.h"

namespace platform {

class LocalMobileServicesSdk : public MobileServicesSdk,
                               public std::enable_shared_from_this<LocalMobileServicesSdk> {
public:
    void CheckAndFixDependencies(std::function<void(std::string status)> done) override;
};

class LocalEngineOnlineServices : public EngineOnlineServices,
                                  public std::enable_shared_from_this<LocalEngineOnlineServices> {
public:
    void Initialize(const std::string& environment,
                    std::function<void(bool ok, std::string error)> done) override;
};

// Every sign-in succeeds with a fresh, unguessable server authentication code.
class LocalGameServicesSignIn : public GameServicesSignIn,
                                public std::enable_shared_from_this<LocalGameServicesSignIn> {
public:
    void Authenticate(std::function<void(bool ok, std::string message)> done) override;
    std::string ServerAuthCode() const override { return code_; }

private:
    std::string code_;
};

// Hands out one registration token per instance; no message ever arrives.
class LocalPushMessaging : public PushMessaging, public std::enable_shared_from_this<LocalPushMessaging> {
public:
    LocalPushMessaging();
    void Initialize(std::function<void(std::string token)> onToken,
                    std::function<void(PushMessage message)> onMessage) override;

private:
    std::string token_;
};

// Starts on a later frame; there is no outside app to hide the game behind.
class LocalSocialSdk : public SocialSdk, public std::enable_shared_from_this<LocalSocialSdk> {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onInitialized,
                    std::function<void(bool isGameShown)> onHideApp) override;
    void ActivateApp() override {}

private:
    bool initialized_ = false;
};

// There is nothing to shake on a desktop; the requests are counted.
class LocalVibration : public Vibration {
public:
    void Vibrate(int) override { ++count_; }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace platform
