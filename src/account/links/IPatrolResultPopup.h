#pragma once
// The patrol reward display, built before it is opened.
#include <vector>

#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv {

class IPatrolResultPopup {
public:
    virtual ~IPatrolResultPopup() = default;
    // Prepares the display of the drops granted.
    virtual void Build(const std::vector<ValuableDropResultDataRecord>& rewards) = 0;
};

}  // namespace tqv
