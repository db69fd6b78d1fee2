/*
 * Fills the popup once, on creation: each row of the challenge table gets its own copy of the slot
 * template under chapterRoot, and the copy receives the row's Id.
 */
#include "screens/popups/UIChallengePopup.h"

#include <string>

#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "screens/common/TemplateCopy.h"
#include "screens/popups/UIChallengeSlot.h"

namespace tqv {

void UIChallengePopup::OnCreated() {
    const DataManager* tables = DataManager::Instance();
    if (!tables) {
        Log::Error("UIChallengePopup: the tables are not loaded; no challenge stage is listed");
        return;
    }
    int index = 0;
    for (const ChallengeGameData& stage : tables->ChallengeGame().All()) {
        auto* slot = InstantiateTemplate<UIChallengeSlot>("UIChallengeSlot", chapterRoot);
        if (!slot)
            return;
        // The object name counts rows from 0 while Build gets the stage's Id, so the two may
        // differ.
        slot->gameObject().SetName("UIChallengeSlot_" + std::to_string(index++));
        slot->Build(stage.Id);
    }
}

}  // namespace tqv
