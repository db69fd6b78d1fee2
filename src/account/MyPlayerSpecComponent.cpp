/*
 * Holds the spec received at login and derives from it the energy shown now and the time of the
 * next point. Writers go through Held, while readers answer 0 or empty when there is no spec. The
 * derived pair is a snapshot: it changes only when CalculateEnergy runs, which login and an energy
 * update do themselves. Other changes that matter to it, such as the passing of time or a new
 * period product raising the cap, show only after another call.
 */
#include "account/MyPlayerSpecComponent.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "account/LobbyRefresh.h"
#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/IAttendancePopup.h"
#include "data/DataManager.h"
#include "network/ApiNetworkManager.h"
#include "platform/EngineLog.h"

namespace tqv {
namespace {

// None (logged) before the tables are loaded; every setting then reads as 0.
const SettingDataManager* Settings() {
    const DataManager* tables = DataManager::Instance();
    if (!tables) {
        platform::EngineLog::Error("SPEC: SETTINGS ARE NOT LOADED");
        return nullptr;
    }
    return &tables->Setting();
}

}  // namespace

void MyPlayerSpecComponent::HandleLoginResult(const std::optional<PlayerSpec>& spec) {
    if (!spec)
        return;
    // Replaces the whole spec, including values that arrived before the login. The caller's copy
    // is const, so the two fields are cleared on the held one.
    spec_ = spec;
    spec_->GameApiJwtToken.clear();
    spec_->DeviceBytes.clear();
    CalculateEnergy();
}

void MyPlayerSpecComponent::HandleGameEndResult(const ReplyPackets::GameEndResult& gameEndResult) {
    // Read before the new level is written below. Without a spec it is 0, so a first level of 1
    // also counts as a gain.
    const int heldLevel = Level();
    PlayerSpec& held = Held();
    held.Exp = gameEndResult.Exp;
    // The flag is only ever set here: with a level-up still unanswered, a later run that ends on
    // the same level does not take it back.
    if (heldLevel < gameEndResult.Level)
        isLevelUp_ = true;
    held.Level = gameEndResult.Level;
}

void MyPlayerSpecComponent::HandlePingSpec(const std::optional<PingPlayerSpec>& spec) {
    if (!spec)
        return;
    // Must be read before UpdateLoginDays stores the new days; afterwards both sides of the last
    // test would be equal and the account bar would not refresh.
    const int heldDays = LoginDays();
    UpdateLoginDays(spec->LoginDays);
    UpdateEnergyAdPurchaseCount(spec->EnergyAdPurchaseCount);
    UpdateEnergyDiaPurchaseCount(spec->EnergyDiaPurchaseCount);
    if (spec->LoginDays != heldDays)
        LobbyRefresh::AccountInfo();
}

void MyPlayerSpecComponent::UpdateLoginDays(int days) {
    if (days == LoginDays())
        return;
    // Stored before the popup refreshes, so the popup can read the new days.
    Held().LoginDays = days;
    if (IAttendancePopup* attendance = ScreenLinks::IfOpen<IAttendancePopup>())
        attendance->Refresh();
}

void MyPlayerSpecComponent::HandleEnergyUpdated(int energy, DateTime lastUpdatedAt) {
    PlayerSpec& held = Held();
    held.Energy = energy;
    // Energy and its time belong together: recovery is counted from this time, so new energy with
    // an old time would count the same minutes again.
    held.LastEnergyUpdatedAt = lastUpdatedAt;
    CalculateEnergy();
}

// A stored time later than the server clock counts as no time passed; a recovery period of 0
// recovers nothing. Stored energy above the cap is shown as stored.
void MyPlayerSpecComponent::CalculateEnergy() {
    const std::int64_t energy = spec_ ? spec_->Energy : 0;
    const DateTime storedAt = LastEnergyUpdatedAt();
    const auto sinceStored = ApiNetworkManager::Instance().ServerTime() - storedAt;
    const std::int64_t elapsedMinutes =
        std::max<std::int64_t>(std::chrono::duration_cast<std::chrono::minutes>(sinceStored).count(), 0);
    const SettingDataManager* settings = Settings();
    const int period = settings ? settings->EnergyRecoveryMinutes() : 0;
    // Whole periods only, and the remainder is not lost because counting restarts from the stored
    // time. With 10 energy stored at 12:00, a period of 5 minutes and a cap of 30, at 12:17 there
    // are 17 / 5 = 3 points regained: energy 13, next point at 12:00 + 5 * 4 = 12:20.
    const std::int64_t regained = period > 0 ? elapsedMinutes / period : 0;
    const std::int64_t cap = MaxEnergy();

    // The upper bound is the larger of stored energy and cap: 35 stored under a cap of 30 stays
    // 35, with nothing regained on top.
    nowEnergy_ = static_cast<int>(std::clamp<std::int64_t>(energy + regained, 0, std::max(energy, cap)));
    if (nowEnergy_ < cap)
        nextUpdatedAt_ = storedAt + std::chrono::minutes(period * (regained + 1));
    else
        nextUpdatedAt_.reset();
}

bool MyPlayerSpecComponent::IsLevelUp() {
    return std::exchange(isLevelUp_, false);
}

void MyPlayerSpecComponent::SetExpLevel(std::int64_t exp, int level) {
    PlayerSpec& held = Held();
    held.Exp = exp;
    held.Level = level;
}

void MyPlayerSpecComponent::NameChange(std::string name) {
    Held().Name = std::move(name);
}

void MyPlayerSpecComponent::UpdateEnergyAdPurchaseCount(int count) {
    Held().EnergyAdPurchaseCount = count;
}

void MyPlayerSpecComponent::UpdateEnergyDiaPurchaseCount(int count) {
    Held().EnergyDiaPurchaseCount = count;
}

int MyPlayerSpecComponent::MaxEnergy() const {
    const SettingDataManager* settings = Settings();
    // Without settings this is the products' bonus alone.
    return (settings ? settings->MaxEnergy() : 0) + Owner().PeriodProduct()->AddMaxEnergy();
}

std::int64_t MyPlayerSpecComponent::DiamondEnergyPurchaseAmount() const {
    const SettingDataManager* settings = Settings();
    return settings ? settings->DiamondEnergyPurchaseAmount() : 0;
}

int MyPlayerSpecComponent::EnergyPurchaseAdvertisementAmount() const {
    const SettingDataManager* settings = Settings();
    return settings ? settings->EnergyPurchaseAdvertisementAmount() : 0;
}

int MyPlayerSpecComponent::EnergyPurchaseAdvertisementMaxCount() const {
    const SettingDataManager* settings = Settings();
    return settings ? settings->EnergyPurchaseAdvertisementMaxCount() : 0;
}

int MyPlayerSpecComponent::EnergyPurchaseDiamondAmount() const {
    const SettingDataManager* settings = Settings();
    return settings ? settings->EnergyPurchaseDiamondAmount() : 0;
}

int MyPlayerSpecComponent::EnergyPurchaseDiamondMaxCount() const {
    const SettingDataManager* settings = Settings();
    return settings ? settings->EnergyPurchaseDiamondMaxCount() : 0;
}

PlayerSpec& MyPlayerSpecComponent::Held() {
    // From then on Value answers a pointer as well, so a non-null Value alone does not prove a
    // login.
    if (!spec_)
        spec_.emplace();
    return *spec_;
}

}  // namespace tqv
