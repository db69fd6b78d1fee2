#pragma once
// The result screen of a run, filled by the run-end reply before the run shows it.
#include <vector>

#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv {

class ISinglePlayResult {
public:
    virtual ~ISinglePlayResult() = default;
    // The account exp the run gained.
    virtual void SetExp(int exp) = 0;
    // The rewards of the run, in the reply's order.
    virtual void SetReward(const std::vector<ValuableDropResultDataRecord>& rewards) = 0;
    // The chapter's best clear time in seconds.
    virtual void SetBestTime(float seconds) = 0;
};

}  // namespace tqv
