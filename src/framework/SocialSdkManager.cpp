/*
 * Starts the social SDK and ties its show and hide events to game time. Initialize hands the SDK
 * two static callbacks, so neither depends on a manager instance; the first reports the
 * activation, the second stops or restores the time scale.
 */
#include "framework/SocialSdkManager.h"

#include "framework/Log.h"
#include "framework/TimeScale.h"
#include "platform/Services.h"
#include "platform/Time.h"

namespace tqv {

namespace {

platform::SocialSdk* Sdk() {
    return platform::Services::Current().social.get();
}

}  // namespace

void SocialSdkManager::Initialize() {
    platform::SocialSdk* sdk = Sdk();
    if (!sdk) {
        Log::Print("[Social] : no social SDK installed");
        return;
    }
    // An SDK that is already running gets only the activation report, so the callbacks are not
    // registered a second time.
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    sdk->Initialize(&SocialSdkManager::OnSdkInitialized, &SocialSdkManager::OnHideApp);
}

void SocialSdkManager::OnSdkInitialized() {
    platform::SocialSdk* sdk = Sdk();
    // Being called back does not prove success, so the state is checked before activating.
    if (sdk && sdk->IsInitialized()) {
        sdk->ActivateApp();
        return;
    }
    Log::Print("Failed to Initialize the Social SDK");
}

void SocialSdkManager::OnHideApp(bool isGameShown) {
    if (isGameShown)
        TimeScale::UpdateTimeScale();
    else
        platform::Time::SetTimeScale(0);
}

}  // namespace tqv
