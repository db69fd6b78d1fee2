#pragma once
// The bush group a bush trigger cube belongs to.

namespace tqv {

struct BushTriggerData {
    int groupId = 0;
};

}  // namespace tqv
