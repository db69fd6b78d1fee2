#include "account/MyPlayer.h"

#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/UIManager.h"
#include "framework/UIPrivacyPopup.h"

namespace tqv {

void MyPlayer::Initialize() {
    if (IsInitialized())
        return;
    MBSingletonBase::Initialize();
    playerFlag_ = std::make_unique<MyPlayerPlayerFlagComponent>(*this);
}

void MyPlayer::HandleLoginResult(const ReplyPackets::LoginResult& loginResult) {
    loginRecords_ = loginResult;
    if (loginRecords_.PlayerSpec) {
        loginRecords_.PlayerSpec->GameApiJwtToken.clear();
        loginRecords_.PlayerSpec->DeviceBytes.clear();
    }
}

void MyPlayer::HandlePingResult(const ReplyPackets::PingResult& pingResult) {
    if (pingResult.PingPlayerSpec && loginRecords_.PlayerSpec) {
        PlayerSpec& spec = *loginRecords_.PlayerSpec;
        spec.LoginDays = pingResult.PingPlayerSpec->LoginDays;
        spec.EnergyAdPurchaseCount = pingResult.PingPlayerSpec->EnergyAdPurchaseCount;
        spec.EnergyDiaPurchaseCount = pingResult.PingPlayerSpec->EnergyDiaPurchaseCount;
    }
    if (pingResult.PlayerPatrolDataRecord)
        loginRecords_.PlayerPatrolDataRecord = pingResult.PlayerPatrolDataRecord;
    if (pingResult.PlayerDailyInfoDataRecord)
        loginRecords_.PlayerDailyInfoDataRecord = pingResult.PlayerDailyInfoDataRecord;
    if (pingResult.PlayerDailyShopDataRecord)
        loginRecords_.PlayerDailyShopDataRecord = pingResult.PlayerDailyShopDataRecord;
}

const PlayerSpec* MyPlayer::Spec() const {
    return loginRecords_.PlayerSpec ? &*loginRecords_.PlayerSpec : nullptr;
}

void MyPlayer::OpenPrivacyUI(std::function<void()> callback) {
    UIPrivacyPopup* popup = UIManager::Instance().GetUI<UIPrivacyPopup>();
    if (!popup)
        return;
    popup->Build(std::move(callback));
    popup->Open();
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::TermsPrivacyOpen);
}

}  // namespace tqv
