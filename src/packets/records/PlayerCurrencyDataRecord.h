#pragma once
// One currency balance (in a game-end reply: the amount gained).
#include <cstdint>

#include "data/CurrencyType.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerCurrencyDataRecord {
    // Balance (in `GameEndResult`: the amount gained).
    std::int64_t Amount = 0;
    tqv::CurrencyType CurrencyType = tqv::CurrencyType::None;
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(Amount, CurrencyType, Id, PlayerId)
    bool operator==(const PlayerCurrencyDataRecord&) const = default;
};

}  // namespace tqv
