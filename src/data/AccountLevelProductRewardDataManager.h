/*
 * Declares the table of rewards per account level, with a look-up for one level and another for a
 * range of levels. The constructor only hands the reader, path and record name to the base class,
 * and both look-ups are const.
 */
#pragma once
#include <string>
#include <vector>

#include "data/AccountLevelProductRewardData.h"
#include "data/DataManagerBase.h"

namespace tqv {

class AccountLevelProductRewardDataManager : public DataManagerBase<AccountLevelProductRewardData> {
public:
    AccountLevelProductRewardDataManager(const DataManager& owner, IByteReader& reader,
                                         const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, AccountLevelProductRewardData::RecordName) {}

    // The first row whose Level equals level, or null when there is none.
    const AccountLevelProductRewardData* GetByLevel(int level) const;
    // The rows with minLevel <= Level <= maxLevel: the rewards that one product covers.
    std::vector<const AccountLevelProductRewardData*> GetAllByMinLevelMaxLevel(int minLevel,
                                                                               int maxLevel) const;
};

}  // namespace tqv
