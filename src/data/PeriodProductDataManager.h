/*
 * Makes PeriodProductData available through DataManagerBase and adds no lookup of its own; the
 * constructor only forwards its arguments and the record's name.
 */
#pragma once
#include <string>

#include "data/DataManagerBase.h"
#include "data/PeriodProductData.h"

namespace tqv {

class PeriodProductDataManager : public DataManagerBase<PeriodProductData> {
public:
    PeriodProductDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, PeriodProductData::RecordName) {}
};

}  // namespace tqv
