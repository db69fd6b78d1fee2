/*
 * Binds the shared table manager to challenge game rows, with no lookups beyond those the base
 * class provides.
 */
#pragma once
#include <string>

#include "data/ChallengeGameData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class ChallengeGameDataManager : public DataManagerBase<ChallengeGameData> {
public:
    ChallengeGameDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, ChallengeGameData::RecordName) {}
};

}  // namespace tqv
