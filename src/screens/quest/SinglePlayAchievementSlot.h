#pragma once
// One achievement chain as its next step to show: name, progress, reward, and a go, get or done
// button.
#include <vector>

#include "account/PlayerAchievement.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayAchievementSlot : public platform::Component {
public:
    // Set in the template. The currency slot is placed under rewardSlot on first use.
    platform::Text* textAchievementName = nullptr;
    platform::Slider* achievementGauge = nullptr;
    platform::Text* textAchievementGauge = nullptr;
    platform::Transform* rewardSlot = nullptr;
    platform::GameObject* btnMove = nullptr;
    platform::GameObject* btnGet = nullptr;
    platform::GameObject* btnComplete = nullptr;
    const PlayerAchievement* singlePlayPlayerAchievement = nullptr;

    // The idx-th chain's first achievement in row order; tooltips of its reward open under container.
    void Build(int idx, platform::Transform* container);
    void OnClickMove();
    void OnClickGet();

    // The first achievement of each chain in row order, chains in order of first appearance.
    static std::vector<const PlayerAchievement*> Rows();

private:
    void BuildReward(const AchievementData& data, platform::Transform* container);
};

}  // namespace tqv
