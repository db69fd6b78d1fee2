#pragma once
// One daily or weekly quest row: its points, name, progress, and a go, get or done button.
#include <cstdint>
#include <string>

#include "account/PlayerDailyQuest.h"
#include "account/PlayerWeeklyQuest.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Slider;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayQuestSlot : public platform::Component {
public:
    enum class SlotState { Daily = 0, Weekly = 1 };

    // Set in the template.
    SlotState slotState = SlotState::Daily;
    platform::Text* textPoint = nullptr;
    platform::Text* textQuestName = nullptr;
    platform::Slider* questGauge = nullptr;
    platform::Text* textQuestGauge = nullptr;
    platform::GameObject* btnMove = nullptr;
    platform::GameObject* btnGet = nullptr;
    platform::GameObject* btnComplete = nullptr;
    const PlayerDailyQuest* singlePlayPlayerDailyQuest = nullptr;
    const PlayerWeeklyQuest* singlePlayPlayerWeeklyQuest = nullptr;

    // The quest at idx of the account's quests in row order.
    void BuildDaily(int idx);
    void BuildWeekly(int idx);
    void RefreshDaily();
    void RefreshWeekly();
    void Refresh(int point, const std::string& displayName, std::int64_t value, std::int64_t total,
                 bool isReward, bool canGetReward);

    void OnClickMove();
    void OnClickGet();
};

}  // namespace tqv
