#pragma once
// A milestone of the current block of ten login days: claimable, claimed or neither. A tap claims
// it when claimable; otherwise it shows what the milestone holds.
#include "platform/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace tqv {

class AttendancePointSlot : public platform::Component {
public:
    // Set in the template; normal may be absent.
    platform::Text* textPoint = nullptr;
    platform::GameObject* enable = nullptr;
    platform::GameObject* disable = nullptr;
    platform::GameObject* normal = nullptr;
    int rewardPoint = 0;

    void Build(int loginDayCount);
    void OnClickSlot();
};

}  // namespace tqv
