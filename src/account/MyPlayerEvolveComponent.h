#pragma once
// The evolve steps the account has taken, by evolve table id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerEvolve.h"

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
    Entities::PlayerEvolve* GetByDataId(std::int32_t key) const { return holding_.Find(key); }
    const std::vector<Entities::PlayerEvolve*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<std::int32_t, Entities::PlayerEvolve> holding_{
        [](const PlayerEvoloveDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
