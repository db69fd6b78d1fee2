/*
 * Works out which chapters are open by matching the chapter table against the held fields at the
 * time of the call.
 */
#include "account/MyPlayerClearFieldComponent.h"

#include <algorithm>

#include "data/DataManager.h"
#include "platform/EngineLog.h"

namespace tqv {
namespace {

const DataManager* Tables() {
    const DataManager* tables = DataManager::Instance();
    if (!tables)
        platform::EngineLog::Error("CHAPTER TABLE IS NOT LOADED");
    return tables;
}

}  // namespace

bool MyPlayerClearFieldComponent::IsPlayable(int chapter) const {
    const DataManager* tables = Tables();
    const ChapterData* before = tables ? tables->Chapter().GetBeforeChapter(chapter) : nullptr;
    // A table that is not loaded also ends here, so the chapter then counts as playable.
    if (!before)
        return true;
    auto field = std::find_if(Values().begin(), Values().end(), [before](const PlayerClearField* held) {
        return held->DataId() == before->Id;
    });
    return field != Values().end() && (*field)->IsClear();
}

const ChapterData* MyPlayerClearFieldComponent::GetLastPlayable() const {
    const DataManager* tables = Tables();
    if (!tables)
        return nullptr;
    const ChapterData* candidate = nullptr;
    for (const ChapterData& row : tables->Chapter().All()) {
        // The first row is taken without the playable test. With chapters 1, 2, 3 in order and
        // only 1 cleared, 2 replaces 1, then 3 fails because 2 is not cleared.
        if (!candidate || (row.Chapter > candidate->Chapter && IsPlayable(row.Chapter)))
            candidate = &row;
    }
    return candidate;
}

}  // namespace tqv
