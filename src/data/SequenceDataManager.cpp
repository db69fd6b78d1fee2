/*
 * Selects sequence rows by a case-sensitive comparison of the whole SequenceKey.
 */
#include "data/SequenceDataManager.h"

namespace tqv {

std::vector<const SequenceData*> SequenceDataManager::GetAllBySequenceKey(std::string_view key) const {
    return FindAll([&](const SequenceData& row) { return row.SequenceKey == key; });
}

}  // namespace tqv
