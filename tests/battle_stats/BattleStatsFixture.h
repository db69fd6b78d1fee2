#pragma once
// Shared set-up of the stats, camera and drop tests: a clean engine and clean managers around each
// test, tables from memory or the shipped set, the account's gear and evolve steps, and the
// shipped "IngameRes" group with the drops' templates.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/MyPlayer.h"
#include "battle/DropContent.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "platform/AssetLoader.h"
#include "platform/Services.h"
#include "support/EngineFixture.h"
#include "support/TestTables.h"

namespace tqv::test {

// "<Id>id</Id><Name>value</Name>..."
inline std::string Row(int id, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string row = "<Id>" + std::to_string(id) + "</Id>";
    for (const auto& [name, value] : fields)
        row += "<" + name + ">" + value + "</" + name + ">";
    return row;
}

// A list of floats as the tables write it.
inline std::string Floats(const std::vector<float>& values) {
    std::string text;
    for (const float value : values) {
        std::string number = std::to_string(value);
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.')
            number.pop_back();
        text += "<float>" + number + "</float>";
    }
    return text;
}

// One gear the account holds and equips.
struct HeldGear {
    int gradeId;
    int level;
    GearPartType part;
};

class BattleStatsFixture : public EngineFixture {
protected:
    BattleStatsFixture() : EngineFixture("battle_stats") {}

    void SetUp() override {
        ResetAll();
        platform::Services::InstallFakes();
    }
    void TearDown() override { ResetAll(); }

    static void UseTables(std::map<std::string, std::string> documents) {
        ASSERT_TRUE(
            DataManager::Initialize("memory", std::make_shared<MemoryReader>(std::move(documents))).ok);
    }
    static void UseShippedTables() {
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
    }

    // The account holds and equips the gears (record ids 1, 2, ... in order) and owns the evolve
    // steps.
    static void HoldAccount(const std::vector<HeldGear>& gears, const std::vector<int>& evolveIds) {
        MyPlayer& player = MyPlayer::Instance();
        player.Initialize();
        std::vector<PlayerGearDataRecord> records;
        PlayerGearEquipDataRecord equip;
        for (const HeldGear& gear : gears) {
            const auto id = static_cast<std::int64_t>(records.size() + 1);
            records.push_back({gear.gradeId, id, gear.level, 1});
            equip.EquipInformations.emplace_back(gear.part, id);
        }
        player.Gear()->Refresh(records);
        player.Gear()->UpdateGearEquip(equip);
        std::vector<PlayerEvoloveDataRecord> steps;
        for (const int evolveId : evolveIds)
            steps.push_back({evolveId, static_cast<std::int64_t>(steps.size() + 1), 1});
        player.Evolve()->Refresh(steps);
    }

    // The shipped asset groups with the drops' templates registered, "IngameRes" loaded.
    static void LoadDropContent() {
        ASSERT_TRUE(platform::AssetLoader::Open(std::string(TQV_SOURCE_DIR) + "/content/assets"));
        RegisterDropContent();
        LoadGroup("IngameRes");
    }
};

}  // namespace tqv::test
