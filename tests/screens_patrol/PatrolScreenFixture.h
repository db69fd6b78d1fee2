#pragma once
// The patrol, evolve and reward screens over the shipped tables and their real templates: the
// client fixture with the account, the network manager and the real reply handler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "startup/LocalizeTableSource.h"
#include "support/ScreenFixture.h"

namespace tqv::test {

class PatrolScreenFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SetUpScreens(Templates()));
        LocalizeTableSource::Install();
    }

    static std::vector<std::string> Templates() {
        return {"UIParent",
                "UIWarning",
                "UIToast",
                "SinglePlayCurrencySlot",
                "SinglePlayCurrencyTooltip",
                "UIValuableDropTooltip",
                "UIPatrolPopup",
                "UIImmediatePatrolPopup",
                "UIPatrolResultPopup",
                "UIPatrolResultSlot",
                "UISinglePlayEvolvePage",
                "SinglePlayEvolveSlot",
                "SinglePlayEvolveTooltip",
                "UISinglePlayQuestAchievementResultPopup",
                "SinglePlayQuestAchievementResultSlot",
                "UIRewardMoveAction",
                "UIRewardMoveActionSlot"};
    }

    // Logged in at that level with that energy, stored now on the server clock.
    static void HoldSpec(int level, int energy = 0) {
        PlayerSpec spec;
        spec.PlayerId = 77;
        spec.Level = level;
        Player().Spec()->HandleLoginResult(spec);
        Player().Spec()->HandleEnergyUpdated(energy, ApiNetworkManager::Instance().ServerTime());
    }
    static void Hold(CurrencyType type, std::int64_t amount) {
        PlayerCurrencyDataRecord record;
        record.CurrencyType = type;
        record.Amount = amount;
        Player().Currency()->AddOrUpdate(record);
    }

    // The text of the toast when one was opened, else empty.
    static std::string ToastText() {
        if (!UIManager::Instance().IsExist<UIToast>())
            return {};
        UIToast* toast = UIManager::Instance().GetUI<UIToast>();
        return toast && toast->textDesc ? toast->textDesc->text : std::string();
    }
};

}  // namespace tqv::test
