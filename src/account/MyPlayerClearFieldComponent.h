#pragma once
// The chapters the account has played, by record id, and which chapters may be played: a chapter
// opens once the one before it is cleared.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerClearField.h"
#include "data/ChapterData.h"

namespace tqv {

class MyPlayerClearFieldComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerClearFieldDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerClearFieldDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    const std::vector<PlayerClearField*>& Values() const { return holding_.Values(); }

    // True for a chapter without a previous one; otherwise the previous chapter's field is held
    // and cleared.
    bool IsPlayable(int chapter) const;
    // The highest playable chapter found walking the table, starting from its first row; none
    // when the table is empty or not loaded.
    const ChapterData* GetLastPlayable() const;

private:
    KeyedHolding<std::int64_t, PlayerClearField> holding_{
        [](const PlayerClearFieldDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
