/*
 * Keeps the process-wide set of services and swaps it as a whole. Current() installs the local set
 * when none is marked as installed; InstallLocal and InstallFakes replace whatever was there. A
 * reset puts the holder back to its empty state, so the next access starts over.
 */
#include "platform/Services.h"

#include "base/ResetRegistry.h"
#include "platform/FakeServices.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalAuthService.h"
#include "platform/LocalRewardedAds.h"
#include "platform/LocalServices.h"

namespace platform {
namespace {

struct InstalledServices {
    Services services;
    // Tells an empty holder from a filled one; Current() looks at this flag and not at the
    // pointers.
    bool installed = false;
};

// The static is built on the first call, so the holder exists even when a static initialiser of
// another source file asks for it.
InstalledServices& Installed() {
    static InstalledServices installed;
    return installed;
}

// After a reset nothing is installed, and the next Current() installs the local services.
const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Services, "platform::Services",
                                       [] { Installed() = InstalledServices{}; }};

}  // namespace

// The reference stays valid across installs, because they assign into the same object. A
// shared_ptr copied out of it keeps pointing to the earlier service.
Services& Services::Current() {
    if (!Installed().installed)
        InstallLocal();
    return Installed().services;
}

// Each install starts from an empty set, so nothing of an earlier set (a test's stand-in) stays.
void Services::InstallLocal() {
    auto& installed = Installed();
    installed.services = Services{};
    installed.services.mobileSdk = std::make_shared<LocalMobileServicesSdk>();
    installed.services.engineServices = std::make_shared<LocalEngineOnlineServices>();
    installed.services.gameServices = std::make_shared<LocalGameServicesSignIn>();
    installed.services.auth = std::make_shared<LocalAuthService>();
    installed.services.ads = std::make_shared<LocalRewardedAds>();
    installed.services.analytics = std::make_shared<LocalAnalytics>();
    installed.services.push = std::make_shared<LocalPushMessaging>();
    installed.services.vibration = std::make_shared<LocalVibration>();
    installed.services.social = std::make_shared<LocalSocialSdk>();
    installed.installed = true;
}

void Services::InstallFakes() {
    auto& installed = Installed();
    installed.services = Services{};
    installed.services.mobileSdk = std::make_shared<FakeMobileServicesSdk>();
    installed.services.engineServices = std::make_shared<FakeEngineOnlineServices>();
    installed.services.gameServices = std::make_shared<FakeGameServicesSignIn>();
    installed.services.auth = std::make_shared<FakeAuthService>();
    installed.services.ads = std::make_shared<FakeRewardedAds>();
    installed.services.analytics = std::make_shared<FakeAnalytics>();
    installed.services.push = std::make_shared<FakePushMessaging>();
    installed.services.vibration = std::make_shared<FakeVibration>();
    installed.services.social = std::make_shared<FakeSocialSdk>();
    // Without this the next Current() would replace the fakes with the local services.
    installed.installed = true;
}

}  // namespace platform
