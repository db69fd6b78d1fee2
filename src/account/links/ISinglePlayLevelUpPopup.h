#pragma once
// The account's new level and the rewards the lobby claimed for it.
#include <optional>
#include <vector>

#include "packets/records/RewardDataRecord.h"
#include "platform/Event.h"

namespace tqv {

class ISinglePlayLevelUpPopup {
public:
    virtual ~ISinglePlayLevelUpPopup() = default;
    // One reward slot per record; the caller opens the popup afterwards.
    virtual void Build(const std::optional<std::vector<RewardDataRecord>>& rewards) = 0;
    // Raised when the popup closes, before the rewards fly to their counters.
    virtual platform::Event<>& OnCloseCallback() = 0;
};

}  // namespace tqv
