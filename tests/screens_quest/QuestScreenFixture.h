#pragma once
// The quest, attendance and chapter popups over the shipped tables and their real templates: the
// client fixture with the account, the network manager and the real reply handler. Helpers put
// the account in a state as the server's records would.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "data/ClientDataByteReader.h"
#include "data/DataManager.h"
#include "framework/StartupPopupTemplates.h"
#include "framework/UIManager.h"
#include "packets/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/UiDriver.h"
#include "screens/ScreenContent.h"
#include "shared/RewardFlagValueHelper.h"
#include "startup/LocalizeTableSource.h"

namespace tqv::test {

class QuestScreenFixture : public AccountFixture {
protected:
    void SetUp() override {
        ResetAll();
        LocalizeTableSource::Install();
        SetUpClient(kBaseUrl, Templates(), &RegisterTemplates);
        StartAccount();
        ASSERT_TRUE(DataManager::Initialize(std::string(TQV_SOURCE_DIR) + "/content/tables",
                                            std::make_shared<ClientDataByteReader>())
                        .ok);
        LogIn(1);
    }

    static std::vector<std::string> Templates() {
        return {"UIParent",
                "UIWarning",
                "UIToast",
                "UIRewardSlot",
                "SinglePlayCurrencySlot",
                "SinglePlayCurrencyTooltip",
                "UIValuableDropTooltip",
                "UIBoxRewardTooltip",
                "UISinglePlayQuestAchievementPopup",
                "SinglePlayQuestSlot",
                "SinglePlayAchievementSlot",
                "UINewbieWeeklyQuestPopup",
                "UINewbieWeeklyQuestSlot",
                "AttendancePopup",
                "ChapterSelectPopup",
                "ChapterRewardPopup",
                "UISinglePlayLobby"};
    }
    static void RegisterTemplates() {
        RegisterStartupPopupTemplates();
        RegisterScreenContent();
    }

    // Signed in with that many login days.
    static void LogIn(int loginDays) {
        PlayerSpec spec;
        spec.PlayerId = 77;
        spec.LoginDays = loginDays;
        Player().Spec()->HandleLoginResult(spec);
    }

    static PlayerDailyQuestDataRecord DailyQuest(int dataId, std::int64_t value, bool taken) {
        PlayerDailyQuestDataRecord record;
        record.Id = 100 + dataId;
        record.DataId = dataId;
        record.Value = value;
        record.IsReward = taken;
        return record;
    }
    static PlayerWeeklyQuestDataRecord WeeklyQuest(int dataId, std::int64_t value, bool taken) {
        PlayerWeeklyQuestDataRecord record;
        record.Id = 200 + dataId;
        record.DataId = dataId;
        record.Value = value;
        record.IsReward = taken;
        return record;
    }
    static PlayerAchievementDataRecord Achievement(int dataId, std::int64_t value, bool taken) {
        PlayerAchievementDataRecord record;
        record.Id = 300 + dataId;
        record.DataId = dataId;
        record.Value = value;
        record.IsReward = taken;
        return record;
    }

    // The flag of a claimed reward: the attendance day or milestone, or today's / this week's
    // point reward row.
    static void Flag(RewardFlagType type, int dataId, const std::string& value) {
        static int next = 1;
        PlayerRewardFlagDataRecord flag;
        flag.Id = next++;
        flag.DataId = dataId;
        flag.RewardFlagType = type;
        flag.Value = value;
        flag.IsReward = true;
        Player().RewardFlag()->AddOrUpdate(flag);
    }
    static void FlagDailyPointReward(int rowId) {
        Flag(RewardFlagType::DailyQuestPoint, rowId,
             RewardFlagValueHelper::GetDailyQuestValue(platform::WallClock::Current().UtcNow() +
                                                       std::chrono::days(1)));
    }

    static bool Visible(const std::string& path) { return platform::UiDriver::IsVisible(path); }
    static std::string TextAt(const std::string& path) { return platform::UiDriver::GetText(path); }
    static float Gauge(const std::string& path) {
        platform::GameObject* object = platform::UiDriver::Find(path);
        const auto* slider = object ? object->GetComponent<platform::Slider>() : nullptr;
        EXPECT_NE(slider, nullptr) << path;
        return slider ? slider->Value() : -1;
    }
    static std::string Text(const std::string& key) { return LocalizeManager::Instance().GetText(key); }
    template <typename... Args>
    static std::string Text(const std::string& key, const Args&... args) {
        return LocalizeManager::Instance().GetText(key, args...);
    }

    template <typename Screen>
    static Screen* OpenScreen() {
        Screen* screen = UIManager::Instance().OpenUI<Screen>();
        EXPECT_NE(screen, nullptr);
        return screen;
    }
};

}  // namespace tqv::test
