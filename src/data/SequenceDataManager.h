/*
 * Serves the sequence rows through DataManagerBase and adds a lookup that gathers the rows sharing
 * one key.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/DataManagerBase.h"
#include "data/SequenceData.h"

namespace tqv {

class SequenceDataManager : public DataManagerBase<SequenceData> {
public:
    // RecordName is the struct's name as text, here SequenceData.
    SequenceDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, SequenceData::RecordName) {}

    // The chapter timeline: rows with exactly that key.
    std::vector<const SequenceData*> GetAllBySequenceKey(std::string_view key) const;
};

}  // namespace tqv
