#pragma once
// The signed-in account: the client's copy of what the server holds, filled by the login reply and
// kept current by later replies. It is split into twenty components, one per feature, created once
// by Initialize in a fixed order and never replaced, so whoever holds an entity of a merged
// component keeps a valid one across later logins.
#include <functional>
#include <memory>

#include "account/MyPlayerAccountLevelProductComponent.h"
#include "account/MyPlayerAchievementComponent.h"
#include "account/MyPlayerAttendanceComponent.h"
#include "account/MyPlayerBuddyComponent.h"
#include "account/MyPlayerClearFieldComponent.h"
#include "account/MyPlayerCurrencyComponent.h"
#include "account/MyPlayerDailyInfoComponent.h"
#include "account/MyPlayerDailyQuestComponent.h"
#include "account/MyPlayerDailyShopComponent.h"
#include "account/MyPlayerEvolveComponent.h"
#include "account/MyPlayerGachaComponent.h"
#include "account/MyPlayerGearComponent.h"
#include "account/MyPlayerMailComponent.h"
#include "account/MyPlayerPatrolComponent.h"
#include "account/MyPlayerPeriodPointQuestComponent.h"
#include "account/MyPlayerPeriodProductComponent.h"
#include "account/MyPlayerPlayerFlagComponent.h"
#include "account/MyPlayerRewardFlagComponent.h"
#include "account/MyPlayerSpecComponent.h"
#include "account/MyPlayerWeeklyQuestComponent.h"
#include "framework/MBSingletonBase.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/ReplyPackets/PingResult.h"

namespace tqv {

class MyPlayer : public MBSingletonBase<MyPlayer> {
public:
    // Creates the components; later calls do nothing, so a second login fills the same ones.
    void Initialize() override;
    // The account exists and its components are created.
    static bool IsReady() { return Exists() && Instance().IsInitialized(); }

    // Each none before Initialize.
    MyPlayerAccountLevelProductComponent* AccountLevelProduct() const { return accountLevelProduct_.get(); }
    MyPlayerAchievementComponent* Achievement() const { return achievement_.get(); }
    MyPlayerAttendanceComponent* Attendance() const { return attendance_.get(); }
    MyPlayerBuddyComponent* Buddy() const { return buddy_.get(); }
    MyPlayerClearFieldComponent* ClearField() const { return clearField_.get(); }
    MyPlayerCurrencyComponent* Currency() const { return currency_.get(); }
    MyPlayerDailyInfoComponent* DailyInfo() const { return dailyInfo_.get(); }
    MyPlayerDailyQuestComponent* DailyQuest() const { return dailyQuest_.get(); }
    MyPlayerDailyShopComponent* DailyShop() const { return dailyShop_.get(); }
    MyPlayerEvolveComponent* Evolve() const { return evolve_.get(); }
    MyPlayerGachaComponent* Gacha() const { return gacha_.get(); }
    MyPlayerGearComponent* Gear() const { return gear_.get(); }
    MyPlayerMailComponent* Mail() const { return mail_.get(); }
    MyPlayerRewardFlagComponent* RewardFlag() const { return rewardFlag_.get(); }
    MyPlayerPatrolComponent* Patrol() const { return patrol_.get(); }
    MyPlayerPeriodPointQuestComponent* PeriodPointQuest() const { return periodPointQuest_.get(); }
    MyPlayerPeriodProductComponent* PeriodProduct() const { return periodProduct_.get(); }
    MyPlayerPlayerFlagComponent* PlayerFlag() const { return playerFlag_.get(); }
    MyPlayerSpecComponent* Spec() const { return spec_.get(); }
    MyPlayerWeeklyQuestComponent* WeeklyQuest() const { return weeklyQuest_.get(); }

    // Fills the account from the login reply, in the order of the reply's parts set out in
    // MyPlayer.cpp. Achievements, quests and flags come with every reply and are applied by the
    // reply dispatch, not here.
    void HandleLoginResult(const ReplyPackets::LoginResult& loginResult);
    // The PlayerSpec counters, patrol, daily info and, when sent, the daily shop from a ping.
    void HandlePingResult(const ReplyPackets::PingResult& pingResult);
    // Applies the end of a run, in the order set out in MyPlayer.cpp. The daily shop it brings is the
    // reply handler's.
    void HandleGameEndResult(const ReplyPackets::GameEndResult& gameEndResult);

    // A period product in effect (expiring strictly after the server time) skips advertisements.
    bool IsAdSkip() const;

    // The terms popup, which runs the action once the player confirms.
    void OpenPrivacyUI(std::function<void()> callback);

    bool IsLogin() const { return isLogin_; }
    void SetLogin(bool login) { isLogin_ = login; }

private:
    std::unique_ptr<MyPlayerAccountLevelProductComponent> accountLevelProduct_;
    std::unique_ptr<MyPlayerAchievementComponent> achievement_;
    std::unique_ptr<MyPlayerAttendanceComponent> attendance_;
    std::unique_ptr<MyPlayerBuddyComponent> buddy_;
    std::unique_ptr<MyPlayerClearFieldComponent> clearField_;
    std::unique_ptr<MyPlayerCurrencyComponent> currency_;
    std::unique_ptr<MyPlayerDailyInfoComponent> dailyInfo_;
    std::unique_ptr<MyPlayerDailyQuestComponent> dailyQuest_;
    std::unique_ptr<MyPlayerDailyShopComponent> dailyShop_;
    std::unique_ptr<MyPlayerEvolveComponent> evolve_;
    std::unique_ptr<MyPlayerGachaComponent> gacha_;
    std::unique_ptr<MyPlayerGearComponent> gear_;
    std::unique_ptr<MyPlayerMailComponent> mail_;
    std::unique_ptr<MyPlayerRewardFlagComponent> rewardFlag_;
    std::unique_ptr<MyPlayerPatrolComponent> patrol_;
    std::unique_ptr<MyPlayerPeriodPointQuestComponent> periodPointQuest_;
    std::unique_ptr<MyPlayerPeriodProductComponent> periodProduct_;
    std::unique_ptr<MyPlayerPlayerFlagComponent> playerFlag_;
    std::unique_ptr<MyPlayerSpecComponent> spec_;
    std::unique_ptr<MyPlayerWeeklyQuestComponent> weeklyQuest_;
    bool isLogin_ = false;
};

}  // namespace tqv
