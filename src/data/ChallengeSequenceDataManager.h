#pragma once
#include <string>
#include <vector>

#include "data/ChallengeSequenceData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class ChallengeSequenceDataManager : public DataManagerBase<ChallengeSequenceData> {
public:
    ChallengeSequenceDataManager(const DataManager& owner, IByteReader& reader,
                                 const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, ChallengeSequenceData::RecordName) {}

    // The boss steps of a challenge game, in document order (step 0 first).
    std::vector<const ChallengeSequenceData*> GetAllBySequenceKey(int sequenceKey) const;
};

}  // namespace tqv
