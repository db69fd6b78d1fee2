/*
 * Makes one slot per row of the player table and routes a tap on a slot back to this screen.
 * OnCreated does all the building, and each slot receives its row together with a callback that
 * leads to OnClickSlot.
 */
#include "screens/run/UISinglePlayUnitSelect.h"

#include <string>

#include "battle/PlayManager.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "screens/common/TemplateCopy.h"
#include "screens/run/SinglePlayUnitSelectSlot.h"

namespace tqv {

void UISinglePlayUnitSelect::OnCreated() {
    // Slots already made are kept, so a repeated call adds no second set.
    if (!singlePlayUnitSelectSlots.empty())
        return;
    singlePlayManager = &PlayManager::Instance();
    const DataManager* tables = DataManager::Instance();
    if (!tables)
        return;
    for (const PlayerData& row : tables->Player().All()) {
        auto* slot = InstantiateTemplate<SinglePlayUnitSelectSlot>("SinglePlayUnitSelectSlot", slotContainer);
        if (!slot)
            continue;
        // Numbered by slots made so far, so a failed one leaves no gap in the names.
        slot->gameObject().SetName("SinglePlayUnitSelectSlot_" +
                                   std::to_string(singlePlayUnitSelectSlots.size()));
        // The callback holds a handle instead of a bare this and tests it on each tap, so a tap
        // that outlives the screen does nothing.
        slot->Build(row, [live = platform::Handle<UISinglePlayUnitSelect>(this)](const PlayerData& picked) {
            if (UISinglePlayUnitSelect* screen = live.Get())
                screen->OnClickSlot(picked);
        });
        singlePlayUnitSelectSlots.push_back(slot);
    }
}

void UISinglePlayUnitSelect::OnClickSlot(const PlayerData&) {}

}  // namespace tqv
