#pragma once
// The gacha results: the first shown at once, a skip button when there is more than one.
#include <vector>

#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv {

class ISinglePlayGachaResultPopup {
public:
    virtual ~ISinglePlayGachaResultPopup() = default;
    // Shows the draws; the caller opens the popup first.
    virtual void Build(const std::vector<ValuableDropResultDataRecord>& results) = 0;
};

}  // namespace tqv
