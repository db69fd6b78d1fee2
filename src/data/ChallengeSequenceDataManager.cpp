/*
 * Collects the sequence rows sharing one SequenceKey, a field that challenge game rows carry too.
 */
#include "data/ChallengeSequenceDataManager.h"

namespace tqv {

std::vector<const ChallengeSequenceData*> ChallengeSequenceDataManager::GetAllBySequenceKey(
    int sequenceKey) const {
    return FindAll([&](const ChallengeSequenceData& row) { return row.SequenceKey == sequenceKey; });
}

}  // namespace tqv
