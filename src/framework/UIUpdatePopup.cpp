#include "framework/UIUpdatePopup.h"

#include "framework/BuildSettingSO.h"
#include "framework/BuildSettings.h"
#include "platform/ExternalUrl.h"

namespace tqv {

void UIUpdatePopup::OnCreated() {
    const BuildSettingSO* build = BuildSettings::Build();
    if (!build)
        return;
    if (aosUrl.empty())
        aosUrl = build->storeUrl;
    if (iosUrl.empty())
        iosUrl = build->storeUrl;
}

void UIUpdatePopup::GoToUpdate() {
    platform::ExternalUrl::Open(aosUrl);
}

}  // namespace tqv
