#pragma once
// The patrol, evolve and reward screens over the shipped tables and their real templates: the
// client fixture with the account, the network manager and the real reply handler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/StartupPopupTemplates.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "screens/ScreenContent.h"
#include "startup/LocalizeTableSource.h"

namespace tqv::test {

class PatrolScreenFixture : public AccountFixture {
protected:
    void SetUp() override {
        ResetAll();
        SetUpClient(kBaseUrl, Templates(), &RegisterTemplates);
        ReplyPacketHandler::Install();
        ApiNetworkManager::Instance().Initialize();
        ApiNetworkManager::Instance().SetUserHashId(kUserHashId);
        MyPlayer::Instance().Initialize();
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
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
    static void RegisterTemplates() {
        RegisterStartupPopupTemplates();
        RegisterScreenContent();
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

    // Frames of that many seconds each, on the engine's clock.
    static void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    static bool Visible(const std::string& path) { return platform::UiDriver::IsVisible(path); }
    static std::string TextAt(const std::string& path) { return platform::UiDriver::GetText(path); }
    static bool Click(const std::string& path) { return platform::UiDriver::Click(path); }
    // The text of the toast when one was opened, else empty.
    static std::string ToastText() {
        if (!UIManager::Instance().IsExist<UIToast>())
            return {};
        UIToast* toast = UIManager::Instance().GetUI<UIToast>();
        return toast && toast->textDesc ? toast->textDesc->text : std::string();
    }
    static std::string Text(const std::string& key) { return LocalizeManager::Instance().GetText(key); }
};

}  // namespace tqv::test
