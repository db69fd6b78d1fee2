#pragma once
// The lobby's popups over the shipped tables and their real templates: the client fixture with the
// account, the network manager and the real reply handler, and helpers that give the account a
// spec, balances and mails.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/ScreenLinks.h"
#include "data/DataManager.h"
#include "framework/UIManager.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerMailDataRecord.h"
#include "packets/records/PlayerSpec.h"
#include "platform/GameObject.h"
#include "support/ScreenFixture.h"

namespace tqv::test {

class PopupScreenFixture : public ScreenFixture {
protected:
    void SetUp() override { SetUpScreens(Templates()); }

    static std::vector<std::string> Templates() {
        return {"UIParent",
                "UIWarning",
                "UIToast",
                "UIDecisionPopup",
                "UIRewardSlot",
                "SinglePlayCurrencyTooltip",
                "UIValuableDropTooltip",
                "UIBoxRewardTooltip",
                "UISinglePlayLobby",
                "UISinglePlayAccountInfo",
                "UISettingPopup",
                "UINewContentPopup",
                "UISinglePlayLevelUpPopup",
                "UIChallengePopup",
                "UIChallengeSlot",
                "GaugeBarNew",
                "UIMobInfo",
                "ChatBalloon",
                "UIAlertMobSkillPopup",
                "UIMailPopup",
                "UIMailSlot",
                "UIMailDetailPopup",
                "UICurrencyRewardSlot",
                "SinglePlayCurrencySlot",
                "SinglePlayResultItemSlot"};
    }

    // Logged in at that level and total exp, with that energy stored now on the server clock.
    static void HoldSpec(int level, std::int64_t exp, int energy) {
        PlayerSpec spec;
        spec.PlayerId = 77;
        spec.NumberId = 120034;
        spec.Level = level;
        spec.Exp = exp;
        Player().Spec()->HandleLoginResult(spec);
        Player().Spec()->HandleEnergyUpdated(energy, Network().ServerTime());
    }
    static void HoldCurrency(CurrencyType type, std::int64_t amount) {
        PlayerCurrencyDataRecord record;
        record.Id = static_cast<std::int64_t>(type);
        record.CurrencyType = type;
        record.Amount = amount;
        Player().Currency()->AddOrUpdate(record);
    }
    static std::int64_t LevelStartExp(int level) {
        return DataManager::Instance()->AccountLevel().GetExpByLevel(level);
    }
};

}  // namespace tqv::test
