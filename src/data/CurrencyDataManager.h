#pragma once
#include <string>

#include "data/CurrencyData.h"
#include "data/DataManagerBase.h"
#include "data/GearGradeType.h"
#include "data/GearPartType.h"

namespace tqv {

class CurrencyDataManager : public DataManagerBase<CurrencyData> {
public:
    CurrencyDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath)
        : DataManagerBase(owner, reader, resourcePath, CurrencyData::RecordName) {}

    const CurrencyData* GetByCurrencyType(CurrencyType currencyType) const;
    // The gear part a joker currency serves; None for any other currency. Decoded from the
    // member's name, so a currency without a row decodes the same.
    static GearPartType GetJokerPartType(CurrencyType currencyType);
    // The first grade of the joker's family (Elite0, Epic0, Legend0); None for any other currency.
    static GearGradeType GetJokerGradeType(CurrencyType currencyType);
};

}  // namespace tqv
