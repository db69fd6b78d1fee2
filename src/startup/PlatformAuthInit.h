#pragma once
// The sign-in chain of the loading page, through the platform's services:
//   1. the mobile services SDK checks its dependencies ("funnel_02_social_login_start");
//   2. push messaging starts;
//   3. the platform game services sign the player in and give a server authentication code
//      ("funnel_03_social_login_end"); a refused sign-in goes on with an empty user id;
//   4. the authentication service signs in with that code and gives the user id.
// The callback receives the user id. A step that cannot go on (dependencies unavailable, the
// authentication-service sign-in cancelled or failed) reports its reason to the failure callback
// instead; Init starts the chain again from the dependency check. The user id and the code are
// secrets: neither reaches the log.
#include <functional>
#include <string>

#include "platform/Component.h"

namespace tqv {

class PushNotiManager;

class PlatformAuthInit : public platform::Component {
public:
    using Callback = std::function<void(const std::string& userId)>;
    using FailureCallback = std::function<void(const std::string& reason)>;

    static constexpr const char* kAvailableStatus = "available";

    // Keeps the push manager and the callbacks and starts the chain.
    void Init(PushNotiManager* pushNotiManager, Callback callback, FailureCallback onFailed = {});

    void CheckServiceDependencies();
    void InitGameServices();
    void OnGameServicesAuthenticated(bool success, const std::string& message);
    void SignInToAuthService(const std::string& authCode);

private:
    void OnDependencyStatus(const std::string& status);
    void StartPushMessaging();
    void Fail(const std::string& reason);

    PushNotiManager* pushNotiManager_ = nullptr;
    Callback callback_;
    FailureCallback onFailed_;
    bool pushStarted_ = false;
};

}  // namespace tqv
