#pragma once
// The account's own values: name, level, experience, energy and the day's counters. Energy is the one
// value the client advances itself: one point per recovery period since the server stored it, counted
// against the server clock, up to the cap.
#include <cstdint>
#include <optional>
#include <string>

#include "account/MyPlayerComponent.h"
#include "packets/DateTime.h"
#include "packets/ReplyPackets/GameEndResult.h"
#include "packets/records/PingPlayerSpec.h"
#include "packets/records/PlayerSpec.h"

namespace tqv {

class MyPlayerSpecComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    // Keeps the login's spec without the access token and the device hash (the network manager owns
    // those, and a copy here would go stale), then computes the energy. The level-up flag is left alone.
    void HandleLoginResult(const std::optional<PlayerSpec>& spec);
    // Experience and level after a run; a higher level sets the level-up flag.
    void HandleGameEndResult(const ReplyPackets::GameEndResult& gameEndResult);
    // The login days and both refill counters a ping brings; new login days refresh the account bar.
    void HandlePingSpec(const std::optional<PingPlayerSpec>& spec);
    // New login days refresh the attendance popup when it is open; the same days do nothing.
    void UpdateLoginDays(int days);
    void HandleEnergyUpdated(int energy, DateTime lastUpdatedAt);
    // Recomputes NowEnergy and NextUpdateAt from the stored energy and the server clock.
    void CalculateEnergy();
    // Answers true once per gained level: the answer clears the flag.
    bool IsLevelUp();
    // Leaves the level-up flag alone.
    void SetExpLevel(std::int64_t exp, int level);
    void NameChange(std::string name);
    void UpdateEnergyAdPurchaseCount(int count);
    void UpdateEnergyDiaPurchaseCount(int count);

    // None until the first login.
    const PlayerSpec* Value() const { return spec_ ? &*spec_ : nullptr; }

    std::int64_t Id() const { return spec_ ? spec_->PlayerId : 0; }
    int NumberId() const { return spec_ ? spec_->NumberId : 0; }
    std::string Name() const { return spec_ ? spec_->Name : std::string(); }
    int Level() const { return spec_ ? spec_->Level : 0; }
    std::int64_t Exp() const { return spec_ ? spec_->Exp : 0; }
    int NowEnergy() const { return nowEnergy_; }
    // None at or above the cap.
    std::optional<DateTime> NextUpdateAt() const { return nextUpdatedAt_; }
    DateTime LastEnergyUpdatedAt() const { return spec_ ? spec_->LastEnergyUpdatedAt : DateTime(); }
    int EnergyAdPurchaseCount() const { return spec_ ? spec_->EnergyAdPurchaseCount : 0; }
    int EnergyDiaPurchaseCount() const { return spec_ ? spec_->EnergyDiaPurchaseCount : 0; }
    int LoginDays() const { return spec_ ? spec_->LoginDays : 0; }

    // The settings' cap plus the bonus of the period products held.
    int MaxEnergy() const;
    std::int64_t DiamondEnergyPurchaseAmount() const;
    int EnergyPurchaseAdvertisementAmount() const;
    int EnergyPurchaseAdvertisementMaxCount() const;
    int EnergyPurchaseDiamondAmount() const;
    int EnergyPurchaseDiamondMaxCount() const;

private:
    // The held spec, created empty for a value that arrives before the login.
    PlayerSpec& Held();

    std::optional<PlayerSpec> spec_;
    bool isLevelUp_ = false;
    int nowEnergy_ = 0;
    std::optional<DateTime> nextUpdatedAt_;
};

}  // namespace tqv
