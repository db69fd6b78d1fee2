#pragma once
// The merge and level-down screens over the shipped tables and their real templates: the client
// fixture with the account, the network manager and the real reply handler. Gear grade rows are
// numbered type id x 100 + grade value (101 is a Common Las, 109 an Epic2 Las, 701 a Common Neck1).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "account/ScreenLinks.h"
#include "framework/UIManager.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"
#include "platform/GameObject.h"
#include "startup/LocalizeTableSource.h"
#include "support/ScreenFixture.h"

namespace tqv::test {

class MergeScreenFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SetUpScreens(Templates()));
        LocalizeTableSource::Install();
    }

    static std::vector<std::string> Templates() {
        return {"UIParent",
                "UIWarning",
                "UIToast",
                "SinglePlayGradeUpGearSlot",
                "SinglePlayGradeUpMaterialSlot",
                "UISinglePlayGearGradeUpPopup",
                "UISinglePlayGearGradeUpResultPopup",
                "UISinglePlayGearLevelDownPopup",
                "UISinglePlayGearLevelDownResult",
                "SinglePlayGearSlot",
                "SinglePlayCurrencySlot"};
    }

    // An owned gear of that grade row.
    static PlayerGearDataRecord Own(std::int64_t id, int dataId, int level = 1) {
        PlayerGearDataRecord record;
        record.Id = id;
        record.DataId = dataId;
        record.Level = level;
        Player().Gear()->AddOrUpdate(record);
        return record;
    }
    static void Hold(CurrencyType type, std::int64_t amount) {
        PlayerCurrencyDataRecord record;
        record.Id = 1000 + static_cast<int>(type);
        record.CurrencyType = type;
        record.Amount = amount;
        Player().Currency()->AddOrUpdate(record);
    }

    static std::string ToastText() { return TextAt("UIToast/textDesc"); }
};

}  // namespace tqv::test
