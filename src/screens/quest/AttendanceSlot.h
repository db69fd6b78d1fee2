#pragma once
// One day of the attendance cycle: its rewards, and a get button once the day is reached and not
// yet claimed. A day without a reward row is hidden.
#include <vector>

#include "data/AttendanceRewardData.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class AttendanceSlot : public platform::Component {
public:
    // Set in the template. A currency slot is placed under each singlePlayCurrencySlot anchor on
    // first use; disableSlot holds one claimed cover per anchor.
    platform::Text* textDay = nullptr;
    std::vector<platform::Transform*> singlePlayCurrencySlot;
    platform::GameObject* enable = nullptr;
    platform::GameObject* disable = nullptr;
    std::vector<platform::GameObject*> disableSlot;
    platform::GameObject* btnGet = nullptr;
    platform::Transform* tooltipContainer = nullptr;
    const AttendanceRewardData* attendanceRewardData = nullptr;

    void Build(int day);
    void OnClickSlot();

private:
    // The reward rows shown.
    int BuildRewards();
};

}  // namespace tqv
