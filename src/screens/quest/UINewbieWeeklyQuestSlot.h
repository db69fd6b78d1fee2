#pragma once
// One module of a newbie weekly quest day: its points, name, progress, reward, and a go, get or
// done button.
#include "account/PlayerPeriodPointQuestModule.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class UINewbieWeeklyQuestSlot : public platform::Component {
public:
    // Set in the template. The currency slot is placed under singlePlayCurrencySlot on first use.
    platform::Text* textPoint = nullptr;
    platform::Text* textQuestName = nullptr;
    platform::Slider* questGauge = nullptr;
    platform::Text* textQuestGauge = nullptr;
    platform::GameObject* btnMove = nullptr;
    platform::GameObject* btnGet = nullptr;
    platform::GameObject* btnComplete = nullptr;
    platform::Transform* singlePlayCurrencySlot = nullptr;
    const PlayerPeriodPointQuestModule* playerPeriodPointQuestModule = nullptr;

    void Build(const PlayerPeriodPointQuestModule& module, platform::Transform* container);
    void OnClickMove();
    void OnClickGet();

private:
    void BuildReward(const PeriodPointQuestModuleData& data, platform::Transform* container);
};

}  // namespace tqv
