#pragma once
// One of the account's flags: a finished tutorial or an unlocked content, named by its value.
#include <cstdint>
#include <string>

#include "packets/records/PlayerFlagDataRecord.h"

namespace tqv {

class PlayerFlag {
public:
    explicit PlayerFlag(PlayerFlagDataRecord record) : record_(std::move(record)) {}

    std::int64_t Id() const { return record_.Id; }
    PlayerFlagType Type() const { return record_.Type; }
    const std::string& Value() const { return record_.Value; }

    // A newer record of the same flag; holders of this entity see it at once.
    void Update(PlayerFlagDataRecord record) { record_ = std::move(record); }

private:
    PlayerFlagDataRecord record_;
};

}  // namespace tqv
