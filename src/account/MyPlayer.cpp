/*
 * Creates the account's components and spreads whole replies over them. Each handler hands a
 * reply's parts to the component that keeps them, and the components reach one another through the
 * MyPlayer they are built with. Initialize has to run before the Handle methods, which use the
 * component pointers without a check. The order of the calls inside a handler is part of its
 * result, as some components read what others hold at that moment.
 */
#include "account/MyPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/UIManager.h"
#include "framework/UIPrivacyPopup.h"
#include "network/ApiNetworkManager.h"
#include "platform/EngineLog.h"

namespace tqv {

void MyPlayer::Initialize() {
    // Building the components again would destroy the entities that other code still points to.
    if (IsInitialized())
        return;
    MBSingletonBase::Initialize();
    // While these lines run, the components further down are still null, so a constructor can't
    // count on reaching its siblings through its owner.
    accountLevelProduct_ = std::make_unique<MyPlayerAccountLevelProductComponent>(*this);
    achievement_ = std::make_unique<MyPlayerAchievementComponent>(*this);
    attendance_ = std::make_unique<MyPlayerAttendanceComponent>(*this);
    buddy_ = std::make_unique<MyPlayerBuddyComponent>(*this);
    clearField_ = std::make_unique<MyPlayerClearFieldComponent>(*this);
    currency_ = std::make_unique<MyPlayerCurrencyComponent>(*this);
    dailyInfo_ = std::make_unique<MyPlayerDailyInfoComponent>(*this);
    dailyQuest_ = std::make_unique<MyPlayerDailyQuestComponent>(*this);
    dailyShop_ = std::make_unique<MyPlayerDailyShopComponent>(*this);
    evolve_ = std::make_unique<MyPlayerEvolveComponent>(*this);
    gacha_ = std::make_unique<MyPlayerGachaComponent>(*this);
    gear_ = std::make_unique<MyPlayerGearComponent>(*this);
    mail_ = std::make_unique<MyPlayerMailComponent>(*this);
    rewardFlag_ = std::make_unique<MyPlayerRewardFlagComponent>(*this);
    patrol_ = std::make_unique<MyPlayerPatrolComponent>(*this);
    periodPointQuest_ = std::make_unique<MyPlayerPeriodPointQuestComponent>(*this);
    periodProduct_ = std::make_unique<MyPlayerPeriodProductComponent>(*this);
    playerFlag_ = std::make_unique<MyPlayerPlayerFlagComponent>(*this);
    spec_ = std::make_unique<MyPlayerSpecComponent>(*this);
    weeklyQuest_ = std::make_unique<MyPlayerWeeklyQuestComponent>(*this);
}

// Currencies, evolve steps, gacha information and gear are replaced whole; everything else is
// merged. The energy the spec component computes uses the period products held before this login's.
void MyPlayer::HandleLoginResult(const ReplyPackets::LoginResult& loginResult) {
    accountLevelProduct_->AddOrUpdate(loginResult.PlayerAccountLevelProductDataRecords);
    buddy_->AddOrUpdate(loginResult.PlayerBuddyDataRecords);
    clearField_->AddOrUpdate(loginResult.PlayerClearFieldDataRecords);
    // Has to stay ahead of the period products below, or the energy would be computed from the new
    // products instead of those held so far.
    spec_->HandleLoginResult(loginResult.PlayerSpec);
    currency_->Refresh(loginResult.PlayerCurrencyDataRecords);
    dailyInfo_->AddOrUpdate(loginResult.PlayerDailyInfoDataRecord);
    dailyShop_->AddOrUpdate(loginResult.PlayerDailyShopDataRecord);
    evolve_->Refresh(loginResult.PlayerEvoloveDataRecords);
    gacha_->Refresh(loginResult.PlayerGachaInformationDataRecords);
    gear_->Refresh(loginResult.PlayerGearDataRecords);
    // Follows the refresh, which replaces the held gear, so that the equip record is applied on
    // top of this login's gear.
    gear_->UpdateGearEquip(loginResult.PlayerGearEquipDataRecord);
    rewardFlag_->AddOrUpdate(loginResult.PlayerRewardFlagDataRecords);
    patrol_->AddOrUpdate(loginResult.PlayerPatrolDataRecord);
    periodPointQuest_->AddOrUpdate(loginResult.PlayerPeriodPointQuestDataRecords);
    periodPointQuest_->AddOrUpdate(loginResult.PlayerPeriodPointQuestModuleDataRecords);
    periodProduct_->AddOrUpdate(loginResult.PlayerPeriodProductDataRecords);
    mail_->AddOrUpdate(loginResult.PlayerMailDataRecords);
}

void MyPlayer::HandlePingResult(const ReplyPackets::PingResult& pingResult) {
    spec_->HandlePingSpec(pingResult.PingPlayerSpec);
    patrol_->AddOrUpdate(pingResult.PlayerPatrolDataRecord);
    dailyInfo_->AddOrUpdate(pingResult.PlayerDailyInfoDataRecord);
    dailyShop_->AddOrUpdate(pingResult.PlayerDailyShopDataRecord);
}

// The run's currency records are what it earned and are added; the drops then skip the currencies
// those records already counted.
void MyPlayer::HandleGameEndResult(const ReplyPackets::GameEndResult& gameEndResult) {
    spec_->HandleGameEndResult(gameEndResult);
    if (gameEndResult.PlayerClearFieldDataRecord)
        clearField_->AddOrUpdate(*gameEndResult.PlayerClearFieldDataRecord);
    std::vector<int> countedCurrencyDataIds;
    if (gameEndResult.PlayerCurrencyDataRecords) {
        const DataManager* tables = DataManager::Instance();
        for (const PlayerCurrencyDataRecord& earned : *gameEndResult.PlayerCurrencyDataRecords) {
            // Adds to the balance instead of setting it: a record of 50 on a balance of 200 gives
            // 250. The login's records, by contrast, replace the currencies.
            currency_->AddOrAddValue(earned.CurrencyType, earned.Amount);
            const CurrencyData* row =
                tables ? tables->Currency().GetByCurrencyType(earned.CurrencyType) : nullptr;
            // The drops name currencies by table id, so the type is translated to its row's Id.
            // For the 50 above, that Id goes on the list and a drop of the same currency is not
            // added a second time. Without a row, or without tables, the amount is still added but
            // there is no Id to list, hence the error.
            if (row)
                countedCurrencyDataIds.push_back(row->Id);
            else
                platform::EngineLog::Error("GAME END: CURRENCY " +
                                           std::string(EnumName(earned.CurrencyType)) + " HAS NO TABLE ROW");
        }
    }
    // Runs after the loop, because it needs the complete list of counted ids.
    rewardFlag_->HandleValuableDropDataRecords(gameEndResult.ValuableDropResultDataRecords,
                                               countedCurrencyDataIds);
    patrol_->AddOrUpdate(gameEndResult.PlayerPatrolDataRecord);
}

bool MyPlayer::IsAdSkip() const {
    // Before Initialize there is no component, and advertisements are not skipped.
    if (!periodProduct_)
        return false;
    // Read once, so that all products are compared with the same moment.
    const DateTime now = ApiNetworkManager::Instance().ServerTime();
    const auto& products = periodProduct_->Values();
    return std::any_of(products.begin(), products.end(), [now](const PlayerPeriodProduct* product) {
        const PeriodProductData* row = product->Data();
        // One matching product is enough. A product without a table row does not count, nor does
        // one that expires exactly now.
        return row && row->AdSkip && product->ExpiredAt() > now;
    });
}

void MyPlayer::OpenPrivacyUI(std::function<void()> callback) {
    UIPrivacyPopup* popup = UIManager::Instance().GetUI<UIPrivacyPopup>();
    // Without the popup the callback is dropped and never runs, so whatever waits for the consent,
    // such as the login, does not go on.
    if (!popup)
        return;
    // Built before it opens, so the action is in place by the time the player can confirm.
    popup->Build(std::move(callback));
    popup->Open();
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::TermsPrivacyOpen);
}

}  // namespace tqv
