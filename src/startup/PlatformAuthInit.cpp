/*
 * Runs the sign-in as a chain of callbacks, in which the answer of one service starts the request
 * to the next. Init stores what the later steps need, and the chain then runs through the
 * dependency check, push messaging, the game services and the authentication service. It ends in
 * callback_ with a user id, which may be empty, or in Fail with a reason. The steps look their
 * service up again in Services::Current() when they run, so a service that is absent stops the
 * chain at its own step.
 */
#include "startup/PlatformAuthInit.h"

#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/Log.h"
#include "framework/PushNotiManager.h"
#include "platform/EngineLog.h"
#include "platform/Object.h"
#include "platform/Services.h"

namespace tqv {
namespace {

using platform::Handle;

// Answers of the services may come after the page has gone; they reach only a live component.
template <typename Function>
auto WhileAlive(PlatformAuthInit* self, Function function) {
    // The closure holds a Handle, not the raw pointer, and resolves it when the answer arrives. If
    // the component is gone by then, the answer is dropped and neither callback_ nor onFailed_
    // runs.
    return [live = Handle<PlatformAuthInit>(self), function](auto&&... args) {
        if (PlatformAuthInit* target = live.Get())
            function(*target, args...);
    };
}

}  // namespace

// The members are set before the check starts because a missing SDK calls Fail within this very
// call, and onFailed_ must already be in place.
void PlatformAuthInit::Init(PushNotiManager* pushNotiManager, Callback callback, FailureCallback onFailed) {
    pushNotiManager_ = pushNotiManager;
    callback_ = std::move(callback);
    onFailed_ = std::move(onFailed);
    CheckServiceDependencies();
}

void PlatformAuthInit::CheckServiceDependencies() {
    platform::MobileServicesSdk* sdk = platform::Services::Current().mobileSdk.get();
    if (!sdk) {
        Fail("no mobile services SDK is installed");
        return;
    }
    sdk->CheckAndFixDependencies(WhileAlive(
        this, [](PlatformAuthInit& self, const std::string& status) { self.OnDependencyStatus(status); }));
}

void PlatformAuthInit::OnDependencyStatus(const std::string& status) {
    // Logged before the status is tested, so the event also records the statuses that stop the
    // chain.
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::SocialLoginStart, AnalyticsParamKey::DependencyStatus,
                                          status);
    if (status != kAvailableStatus) {
        Fail("Could not resolve all mobile services dependencies: " + status);
        return;
    }
    // Push messaging does not depend on the sign-in: a missing push manager is logged and the
    // chain goes on.
    StartPushMessaging();
    InitGameServices();
}

void PlatformAuthInit::StartPushMessaging() {
    if (pushStarted_)
        return;
    // The flag outlives a new Init, so a retry after a failed sign-in repeats the dependency check
    // but does not initialise the push manager twice.
    pushStarted_ = true;
    if (!pushNotiManager_) {
        Log::Error("PlatformAuthInit: no push manager to start");
        return;
    }
    pushNotiManager_->Init();
}

void PlatformAuthInit::InitGameServices() {
    platform::GameServicesSignIn* gameServices = platform::Services::Current().gameServices.get();
    if (!gameServices) {
        Fail("no platform game services are installed");
        return;
    }
    Log::Print("## ZOT : game services configured to request a server auth code");
    Log::Print("## ZOT : game services initialized and activated");
    Log::Print("## ZOT : authenticating with the game services");
    gameServices->Authenticate(
        WhileAlive(this, [](PlatformAuthInit& self, bool ok, const std::string& message) {
            self.OnGameServicesAuthenticated(ok, message);
        }));
}

void PlatformAuthInit::OnGameServicesAuthenticated(bool success, const std::string& message) {
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::SocialLoginEnd, AnalyticsParamKey::success,
                                          success ? "True" : "False");
    if (success) {
        // Looked up again, not kept from the request, because the answer can come much later and
        // the service may have been removed meanwhile.
        platform::GameServicesSignIn* gameServices = platform::Services::Current().gameServices.get();
        if (!gameServices) {
            Fail("the platform game services went away during the sign-in");
            return;
        }
        SignInToAuthService(gameServices->ServerAuthCode());
        return;
    }
    // A refusal is not a failure here: onFailed_ stays silent and callback_ gets an empty id, so
    // its receiver must accept one.
    platform::EngineLog::Warning("PlatformAuthInit: the game services refused the sign-in (" + message +
                                 "); going on without a user id");
    if (callback_)
        callback_("");
}

void PlatformAuthInit::SignInToAuthService(const std::string& authCode) {
    platform::AuthService* auth = platform::Services::Current().auth.get();
    if (!auth) {
        Fail("no authentication service is installed");
        return;
    }
    using Result = platform::AuthService::Result;
    auth->SignInWithCode(
        authCode,
        WhileAlive(this, [](PlatformAuthInit& self, Result result, const std::string& userIdOrError) {
            // The meaning of the string depends on the result: an error text for Failed, the user
            // id for Succeeded. That is why only the Failed branch puts it into a message.
            switch (result) {
                case Result::Cancelled:
                    self.Fail("SignInWithCredentialAsync was canceled.");
                    return;
                case Result::Failed:
                    self.Fail("SignInWithCredentialAsync encountered an error: " + userIdOrError);
                    return;
                case Result::Succeeded:
                    Log::Print("PlatformAuthInit: signed in to the authentication service");
                    if (self.callback_)
                        self.callback_(userIdOrError);
                    return;
            }
        }));
}

// Logs the reason even when no failure callback was given. Nothing is reset or retried here;
// starting again is left to whoever calls Init.
void PlatformAuthInit::Fail(const std::string& reason) {
    platform::EngineLog::Error("PlatformAuthInit: " + reason);
    if (onFailed_)
        onFailed_(reason);
}

}  // namespace tqv
