#pragma once
// The gear screens and slots over the shipped tables and their real templates: the client fixture
// with the account, the network manager and the real reply handler, and helpers that give the
// account its gear, what it wears and its balances.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "startup/LocalizeTableSource.h"
#include "support/ScreenFixture.h"

namespace tqv::test {

class GearScreenFixture : public ScreenFixture {
protected:
    void SetUp() override { SetUpGear({}, &RegisterTemplates); }

    // The client with the gear templates and those extra ones, all registered by registerAll.
    void SetUpGear(const std::vector<std::string>& extraTemplates, void (*registerAll)()) {
        std::vector<std::string> templates = Templates();
        templates.insert(templates.end(), extraTemplates.begin(), extraTemplates.end());
        ASSERT_NO_FATAL_FAILURE(SetUpScreens(templates, registerAll));
        LocalizeTableSource::Install();
    }

    static std::vector<std::string> Templates() {
        return {"UIParent",
                "UIWarning",
                "UIToast",
                "UIRewardSlot",
                "SinglePlayCurrencyTooltip",
                "UIValuableDropTooltip",
                "UIBoxRewardTooltip",
                "SinglePlayGearSlot",
                "SinglePlayEquipGearSlot",
                "SinglePlayCurrencySlot",
                "SinglePlayGachaResultSlot",
                "SinglePlayGearEffSlot",
                "UISinglePlayGearPage",
                "UISinglePlayGearPopup",
                "UIGearInfoPopup"};
    }

    // Grade rows of the shipped tables: type * 100 + grade (Common 1 ... Legend1 12).
    static constexpr int kLas = 1;    // a weapon
    static constexpr int kNeck1 = 7;  // a necklace
    static constexpr int kCosTop1 = 12;
    static int GradeId(int type, GearGradeType grade) { return type * 100 + static_cast<int>(grade); }

    static void Own(std::int64_t id, int gradeId, int level) {
        PlayerGearDataRecord record;
        record.Id = id;
        record.DataId = gradeId;
        record.Level = level;
        Player().Gear()->AddOrUpdate(record);
    }
    static void Wear(std::vector<std::pair<GearPartType, std::int64_t>> equips,
                     std::int64_t skinBuddyId = 0) {
        PlayerGearEquipDataRecord record;
        record.Id = 1;
        record.EquipInformations = std::move(equips);
        record.SkinBuddyId = skinBuddyId;
        Player().Gear()->UpdateGearEquip(record);
    }
    static void Hold(CurrencyType type, std::int64_t amount) {
        PlayerCurrencyDataRecord record;
        record.Id = static_cast<std::int64_t>(type);
        record.CurrencyType = type;
        record.Amount = amount;
        Player().Currency()->AddOrUpdate(record);
    }

    static const GearGradeData& Grade(int id) {
        return *DataManager::Instance()->GearGrade().GetByDataId(id);
    }
    static const GearTypeData& Type(int id) { return *DataManager::Instance()->GearType().GetByDataId(id); }
    // The toast's text when one was opened since the start; empty otherwise.
    static std::string ToastText() { return Visible("UIToast") ? TextAt("UIToast/textDesc") : std::string(); }

    static bool On(const platform::GameObject* object) { return object && object->ActiveSelf(); }
};

}  // namespace tqv::test
