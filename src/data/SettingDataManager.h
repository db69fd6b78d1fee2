/*
 * Turns the settings table into typed accessors. The constructor fills rows_ and builds
 * indexByName_ over it; from then on an accessor passes its fixed name to Required, which goes
 * through GetByName to the row, and picks one value column. Nothing changes the rows after
 * construction, which keeps the index and the pointers given out valid for the manager's lifetime.
 */
#pragma once
// The settings table, keyed by Name (exact comparison). Every named setting below must have its
// row: the table fails to load without one, so a bad data set fails at start-up and the
// accessors always answer.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/IByteReader.h"
#include "data/SettingData.h"
#include "data/TableBytes.h"

namespace tqv {

class DataManager;

class SettingDataManager {
public:
    using Row = SettingData;

    // The accessors below rely on their names being listed here, since Required does not test for
    // null. A new setting needs an entry, a matching array size and an accessor. With a size
    // larger than the list, the spare entries would be empty names, which no row may have, and
    // loading would fail.
    static constexpr std::array<std::string_view, 20> kRequiredNames = {
        "DailyShopFreeDiaAmount",
        "DailyShopFreeDiaCoolTimeMinutes",
        "DailyShopFreeDiaMaxCount",
        "DiamondEnergyPurchaseAmount",
        "EmergencyEmail",
        "EnergyPurchaseAdvertisementAmount",
        "EnergyPurchaseAdvertisementMaxCount",
        "EnergyPurchaseDiamondAmount",
        "EnergyPurchaseDiamondMaxCount",
        "EnergyRecoveryMinutes",
        "ImmediatelyPatrolByAdCount",
        "ImmediatelyPatrolEnergy",
        "ImmediatelyPatrolHours",
        "ImmediatelyPatrolMaxCount",
        "MainChapterPlayEnergy",
        "MaxEnergy",
        "MaxPatrolRewardHours",
        "PatrolCheckTermMinutes",
        "PatrolGoldShopFreeDataId",
        "RewardBuddyInsteadDiaAmount",
    };

    // Loads the table; throws TableFormatError on a duplicate, empty or missing name.
    SettingDataManager(const DataManager& owner, IByteReader& reader, const std::string& resourcePath);
    // A copied index would still view the names in the source's rows_ and dangle once the source
    // is gone. Declaring these also leaves the class without a move.
    SettingDataManager(const SettingDataManager&) = delete;
    SettingDataManager& operator=(const SettingDataManager&) = delete;

    // Null for an unknown name; unlike the accessors, it also reaches rows outside kRequiredNames.
    const SettingData* GetByName(std::string_view name) const;
    std::span<const SettingData> All() const { return rows_; }
    // Copies the name and the document bytes, so the result outlives the manager.
    TableBytes GetBytes() const { return {std::string(SettingData::RecordName), bytes_}; }

    // Loading checks that the row exists, not which value column it fills, so accessor and table
    // must agree on the column.
    int DailyShopFreeDiaAmount() const { return Required("DailyShopFreeDiaAmount").IntValue; }
    int DailyShopFreeDiaCoolTimeMinutes() const {
        return Required("DailyShopFreeDiaCoolTimeMinutes").IntValue;
    }
    int DailyShopFreeDiaMaxCount() const { return Required("DailyShopFreeDiaMaxCount").IntValue; }
    std::int64_t DiamondEnergyPurchaseAmount() const {
        return Required("DiamondEnergyPurchaseAmount").LongValue;
    }
    const std::string& EmergencyEmail() const { return Required("EmergencyEmail").StringValue; }
    int EnergyPurchaseAdvertisementAmount() const {
        return Required("EnergyPurchaseAdvertisementAmount").IntValue;
    }
    int EnergyPurchaseAdvertisementMaxCount() const {
        return Required("EnergyPurchaseAdvertisementMaxCount").IntValue;
    }
    int EnergyPurchaseDiamondAmount() const { return Required("EnergyPurchaseDiamondAmount").IntValue; }
    int EnergyPurchaseDiamondMaxCount() const { return Required("EnergyPurchaseDiamondMaxCount").IntValue; }
    int EnergyRecoveryMinutes() const { return Required("EnergyRecoveryMinutes").IntValue; }
    int ImmediatelyPatrolByAdCount() const { return Required("ImmediatelyPatrolByAdCount").IntValue; }
    int ImmediatelyPatrolEnergy() const { return Required("ImmediatelyPatrolEnergy").IntValue; }
    int ImmediatelyPatrolHours() const { return Required("ImmediatelyPatrolHours").IntValue; }
    int ImmediatelyPatrolMaxCount() const { return Required("ImmediatelyPatrolMaxCount").IntValue; }
    int MainChapterPlayEnergy() const { return Required("MainChapterPlayEnergy").IntValue; }
    int MaxEnergy() const { return Required("MaxEnergy").IntValue; }
    int MaxPatrolRewardHours() const { return Required("MaxPatrolRewardHours").IntValue; }
    int PatrolCheckTermMinutes() const { return Required("PatrolCheckTermMinutes").IntValue; }
    int PatrolGoldShopFreeDataId() const { return Required("PatrolGoldShopFreeDataId").IntValue; }
    std::int64_t RewardBuddyInsteadDiaAmount() const {
        return Required("RewardBuddyInsteadDiaAmount").LongValue;
    }

private:
    // A required row; present once the table has loaded.
    const SettingData& Required(std::string_view name) const { return *GetByName(name); }

    std::string bytes_;
    std::vector<SettingData> rows_;
    // Keys view rows_[i].Name and values are positions in rows_, so the vector must not grow,
    // shrink or be reordered once this is filled.
    std::unordered_map<std::string_view, std::size_t> indexByName_;
};

}  // namespace tqv
