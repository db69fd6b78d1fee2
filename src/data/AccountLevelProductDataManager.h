#pragma once
#include <string>

#include "data/AccountLevelProductData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class AccountLevelProductDataManager : public DataManagerBase<AccountLevelProductData> {
public:
    AccountLevelProductDataManager(const DataManager& owner, IByteReader& reader,
                                   const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, AccountLevelProductData::RecordName) {}

    // The first product of that kind whose level range (both ends included) holds level.
    const AccountLevelProductData* GetByLevel(int level, AccountLevelProductType type) const;
};

}  // namespace tqv
