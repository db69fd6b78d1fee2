/*
 * Start sets up analytics and the social SDK, then Init requests the BuiltIn group, whose callback
 * creates the loading page under canvas. A failed load and a missing page both end in Fail, which
 * stores a message for FailureMessage and logs it; nothing here tries again.
 */
#include "startup/LoadingManager.h"

#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/SocialSdkManager.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "startup/LoadingPage.h"

namespace tqv {

void LoadingManager::Start() {
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::AppLaunch);
    SocialSdkManager::Instance().Initialize();
    Init();
}

void LoadingManager::Init() {
    platform::Time::SetTargetFrameRate(60);
    AssetManager::Instance().LoadAll(AssetKey::BuiltInKey, [self = platform::Handle<LoadingManager>(this)](
                                                               bool success, const std::string&) {
        if (LoadingManager* manager = self.Get())
            manager->OnBuiltInLoaded(success);
    });
}

void LoadingManager::OnBuiltInLoaded(bool success) {
    if (!success) {
        Fail("the BuiltIn asset group failed to load");
        return;
    }
    auto* prototype =
        AssetManager::Instance().GetAsset<platform::GameObject>(AssetKey::BuiltInKey, kLoadingPageAsset);
    // A missing prototype and a failed instantiation both leave page null, so the one check below
    // covers them.
    platform::GameObject* page = prototype ? platform::Instantiate(*prototype, canvas) : nullptr;
    if (!page) {
        Fail("the BuiltIn asset group has no loading page");
        return;
    }
    // A manager the page already has is kept. The page hands this pointer to the sign-in chain in
    // its own Start, so it has to be set before that runs.
    if (auto* loadingPage = page->GetComponent<LoadingPage>(); loadingPage && !loadingPage->pushNotiManager)
        loadingPage->pushNotiManager = pushNotiManager;
}

void LoadingManager::Fail(const std::string& message) {
    failureMessage_ = "Start-up failed: " + message;
    platform::EngineLog::Error("LoadingManager: " + message);
}

}  // namespace tqv
