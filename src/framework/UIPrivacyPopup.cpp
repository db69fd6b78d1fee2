#include "framework/UIPrivacyPopup.h"

#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/BuildSettingSO.h"
#include "framework/BuildSettings.h"
#include "platform/ExternalUrl.h"
#include "platform/Toggle.h"

namespace tqv {

void UIPrivacyPopup::OnCreated() {
    const BuildSettingSO* build = BuildSettings::Build();
    if (!build)
        return;
    if (ppUrl.empty())
        ppUrl = build->privacyPolicyUrl;
    if (toSUrl.empty())
        toSUrl = build->termsOfServiceUrl;
}

void UIPrivacyPopup::Build(std::function<void()> confirmAction) {
    ClearToggle();
    confirmAction_ = std::move(confirmAction);
}

void UIPrivacyPopup::OnOpen() {
    UIBase::OnOpen();
    ClearToggle();
}

void UIPrivacyPopup::ClearToggle() {
    if (toggleConfirm)
        toggleConfirm->SetIsOnWithoutNotify(false);
}

void UIPrivacyPopup::OnClickPP() {
    platform::ExternalUrl::Open(ppUrl);
}

void UIPrivacyPopup::OnClickToS() {
    platform::ExternalUrl::Open(toSUrl);
}

void UIPrivacyPopup::OnClickConfirm() {
    if (!toggleConfirm || !toggleConfirm->IsOn())
        return;
    if (auto action = confirmAction_)
        action();
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::TermsPrivacyClose);
    Close();
}

}  // namespace tqv
