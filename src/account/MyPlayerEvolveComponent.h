#pragma once
// The evolve steps the account has taken, by evolve table id: a step held is a step taken.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerEvolve.h"
#include "data/EvolveData.h"

namespace tqv {

class MyPlayerEvolveComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerEvoloveDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerEvoloveDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerEvoloveDataRecord>>& records) {
        holding_.Refresh(records);
    }
    // The step taken of that evolve row, or none.
    Entities::PlayerEvolve* GetByDataId(const EvolveData& data) const { return holding_.Find(data.Id); }
    const std::vector<Entities::PlayerEvolve*>& Values() const { return holding_.Values(); }
    // Forgets every step taken.
    void Clear() { holding_.Clear(); }

private:
    KeyedHolding<std::int32_t, Entities::PlayerEvolve> holding_{
        [](const PlayerEvoloveDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
