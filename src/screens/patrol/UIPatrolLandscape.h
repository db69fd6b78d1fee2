#pragma once
// The little looping scene of the patrol popup: a slime walks in from the right, trades blows with
// the hero mobAtkCount times, dies, and a new one walks in mobDieDelay seconds later.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class SkeletonAnimation;
}  // namespace platform

namespace tqv {

class UIPatrolLandscape : public platform::Component {
public:
    enum class State { Init = 0, Step1 = 1, Step2 = 2, Step3 = 3 };

    // Set in the template.
    platform::SkeletonAnimation* skeletonGraphicChar = nullptr;
    platform::SkeletonAnimation* skeletonGraphicMob = nullptr;
    platform::Vector3 initPosChar{};
    platform::Vector3 initPosMob{};
    float mobSpeed = 1;
    float mobAtkDelay = 1;
    int mobAtkCount = 3;
    float mobDieDelay = 1;
    // The figures' art.
    std::string charSkeletonData = "human_m_SkeletonData";
    std::string charSkin = "#full_skins/070";
    std::string mobSkeletonData = "king_slime_SkeletonData";
    std::string mobSkin = "001";
    std::string attackAnimation = "attack_1";

    State state = State::Init;
    float curStateTime = 0;
    float curMobAtkCount = 0;

    void SetState(State next) { state = next; }
    void CharSkeletonAnimCompleteHandler(const std::string& animation);
    void MobSkeletonAnimCompleteHandler(const std::string& animation);

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void StepInit();
    void StepWalk(float dt);
    void StepFight(float dt);
    void StepDie(float dt);
    // Loads the figure's data and skin once and subscribes its completion handler.
    void Dress(platform::SkeletonAnimation& figure, const std::string& data, const std::string& skin,
               bool isChar);
    static void Play(platform::SkeletonAnimation* figure, const std::string& animation, bool loop);
};

}  // namespace tqv
