#pragma once
// The quest, attendance and chapter popups over the shipped tables and their real templates: the
// client fixture with the account, the network manager and the real reply handler. Helpers put
// the account in a state as the server's records would.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/UIManager.h"
#include "packets/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "shared/RewardFlagValueHelper.h"
#include "startup/LocalizeTableSource.h"
#include "support/ScreenFixture.h"

namespace tqv::test {

class QuestScreenFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SetUpScreens(Templates()));
        LocalizeTableSource::Install();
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

    // Signed in with that many login days.
    static void LogIn(int loginDays) {
        PlayerSpec spec;
        spec.PlayerId = 77;
        spec.LoginDays = loginDays;
        Player().Spec()->HandleLoginResult(spec);
    }

    static PlayerDailyQuestDataRecord DailyQuest(int dataId, std::int64_t value, bool taken) {
        return Progress<PlayerDailyQuestDataRecord>(100 + dataId, dataId, value, taken);
    }
    static PlayerWeeklyQuestDataRecord WeeklyQuest(int dataId, std::int64_t value, bool taken) {
        return Progress<PlayerWeeklyQuestDataRecord>(200 + dataId, dataId, value, taken);
    }
    static PlayerAchievementDataRecord Achievement(int dataId, std::int64_t value, bool taken) {
        return Progress<PlayerAchievementDataRecord>(300 + dataId, dataId, value, taken);
    }
    // A quest or achievement record: its row, its progress and whether its reward was taken.
    template <class Record>
    static Record Progress(std::int64_t id, int dataId, std::int64_t value, bool taken) {
        Record record;
        record.Id = id;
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

    static float Gauge(const std::string& path) {
        platform::GameObject* object = platform::UiDriver::Find(path);
        const auto* slider = object ? object->GetComponent<platform::Slider>() : nullptr;
        EXPECT_NE(slider, nullptr) << path;
        return slider ? slider->Value() : -1;
    }
    using ScreenFixture::Text;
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
