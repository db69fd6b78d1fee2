/*
 * Forwards patrol records to a holder of one entity instead of a keyed list, so there is no id to
 * look up by and no key function.
 */
#pragma once
// The account's patrol.
#include <optional>

#include "account/MyPlayerComponent.h"
#include "account/PlayerPatrol.h"
#include "account/SingleHolding.h"

namespace tqv {

class MyPlayerPatrolComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const std::optional<PlayerPatrolDataRecord>& record) { holding_.AddOrUpdate(record); }
    // None until the first record.
    PlayerPatrol* Value() const { return holding_.Value(); }

private:
    SingleHolding<PlayerPatrol> holding_;
};

}  // namespace tqv
