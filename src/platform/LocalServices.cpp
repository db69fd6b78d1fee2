/*
 * Every request is answered with success, and the answer goes through CompleteLater instead of
 * straight out of the call. State that a caller can query is changed in that later step, just
 * before the callback. An empty callback is skipped, since calling one would throw.
 */
#include "platform/LocalServices.h"

#include "base/SecureRandom.h"
#include "platform/CompleteLater.h"

namespace platform {

void LocalMobileServicesSdk::CheckAndFixDependencies(std::function<void(std::string status)> done) {
    CompleteLater(*this, [done = std::move(done)](LocalMobileServicesSdk&) {
        if (done)
            done("available");
    });
}

void LocalEngineOnlineServices::Initialize(const std::string&,
                                           std::function<void(bool ok, std::string error)> done) {
    CompleteLater(*this, [done = std::move(done)](LocalEngineOnlineServices&) {
        if (done)
            done(true, "");
    });
}

void LocalSocialSdk::Initialize(std::function<void()> onInitialized, std::function<void(bool)>) {
    CompleteLater(*this, [onInitialized = std::move(onInitialized)](LocalSocialSdk& sdk) {
        // Set before the callback, so IsInitialized is already true inside it.
        sdk.initialized_ = true;
        if (onInitialized)
            onInitialized();
    });
}

void LocalGameServicesSignIn::Authenticate(std::function<void(bool ok, std::string message)> done) {
    CompleteLater(*this, [done = std::move(done)](LocalGameServicesSignIn& self) {
        // Each sign-in replaces the code, and does so before done runs, so ServerAuthCode returns
        // the new one there.
        self.code_ = tqv::SecureRandom::Hex(16);
        if (done)
            done(true, "");
    });
}

// Made at construction, so repeated Initialize calls report the same token.
LocalPushMessaging::LocalPushMessaging() : token_("local-" + tqv::SecureRandom::Hex(16)) {}

void LocalPushMessaging::Initialize(std::function<void(std::string token)> onToken,
                                    std::function<void(PushMessage)>) {
    CompleteLater(*this, [onToken = std::move(onToken)](LocalPushMessaging& self) {
        if (onToken)
            onToken(self.token_);
    });
}

}  // namespace platform
