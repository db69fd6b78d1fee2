#pragma once
// The bar along the top of the lobby: level and exp gauge, energy with the countdown to the next
// point, diamonds, gold, and the potential-stone counter that the evolve page shows in place of the
// energy. The countdown follows the server clock each frame; everything else changes on Refresh,
// where a grown value counts up after a short delay and a fallen one jumps.
#include <cstdint>
#include <string>

#include "account/links/ISinglePlayAccountInfo.h"
#include "framework/UIBase.h"
#include "platform/Routine.h"

namespace platform {
class Animator;
class GameObject;
class Slider;
class Text;
}  // namespace platform

namespace tqv {

class UISinglePlayAccountInfo : public UIBase, public ISinglePlayAccountInfo {
public:
    // Set in the template.
    platform::Text* textDia = nullptr;
    platform::Text* textGold = nullptr;
    platform::Text* textLevel = nullptr;
    platform::Text* textEnergy = nullptr;
    platform::Text* textEnergyTime = nullptr;
    platform::Text* textPStone = nullptr;
    platform::Slider* gaugeExp = nullptr;
    platform::GameObject* potentialStoneInfo = nullptr;
    platform::GameObject* energyInfo = nullptr;
    platform::Animator* animLevel = nullptr;
    platform::Animator* animEnergy = nullptr;
    platform::Animator* animDia = nullptr;
    platform::Animator* animGold = nullptr;
    float startAnimDelay = 1.0f;
    float animDelay = 1.0f;
    std::string animKey = "GetCurrency";

    void OnCreated() override;
    void OnDestroyed() override {}
    void Update() override;

    // ISinglePlayAccountInfo
    void Refresh() override;
    void ShowPStoneInfo(bool isShow) override;

    void OnClickEnergy();

    // Count-ups on scaled time: the exp gauge, possibly across one level change, and a counter
    // shown as "{0:N0}", or as "{0}/{1}" with the energy cap when max is above 0.
    platform::Routine PlayAnimLevel(int fromLevel, int toLevel, std::int64_t fromExp, std::int64_t toExp,
                                    platform::Animator* anim);
    platform::Routine PlayAnimCrn(std::int64_t cur, std::int64_t next, platform::Animator* anim,
                                  platform::Text* text, std::int64_t max);

private:
    // A count-up replaces the running one of the same value.
    void StartCount(platform::RoutineHandle& running, platform::Routine routine);
    void SetGauge(std::int64_t expInLevel, int level);
    std::string EnergyText(std::int64_t energy) const;

    int curLevel = 0;
    std::int64_t curExp = 0;
    std::int64_t curEnergy = 0;
    std::int64_t curDia = 0;
    std::int64_t curGold = 0;
    platform::RoutineHandle corLevel;
    platform::RoutineHandle corEnergy;
    platform::RoutineHandle corDia;
    platform::RoutineHandle corGold;
};

}  // namespace tqv
