#pragma once
// The result of a gear merge, old amounts against new; the caller opens the popup first.
#include <cstdint>
#include <vector>

#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv {

class ISinglePlayGearGradeUpResultPopup {
public:
    virtual ~ISinglePlayGearGradeUpResultPopup() = default;
    // One merge, of the account gear of that record id.
    virtual void BuildOne(std::int64_t singlePlayPlayerGearId,
                          const std::vector<PlayerCurrencyDataRecord>& crnData) = 0;
    // A merge-all of these gear record ids, revealed one by one.
    virtual void BuildAll(const std::vector<std::int64_t>& gearIds,
                          const std::vector<PlayerCurrencyDataRecord>& crnData) = 0;
};

}  // namespace tqv
