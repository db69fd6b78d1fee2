/*
 * Runs the scene as a state machine stepped once per Update: set-up, walk, fight, death, then back
 * to the walk. Start and OnEnable only select Init, so the set-up itself happens in the next
 * Update. The steps share curStateTime as a stopwatch, which is reset or preset whenever the state
 * changes. Callbacks from the figures return them to idle after a blow, independently of the
 * current step.
 */
#include "screens/patrol/UIPatrolLandscape.h"

#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/TextAsset.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tqv {

void UIPatrolLandscape::Start() {
    SetState(State::Init);
}

void UIPatrolLandscape::OnEnable() {
    SetState(State::Init);
}

void UIPatrolLandscape::Update() {
    const float dt = platform::Time::DeltaTime();
    switch (state) {
        case State::Init:
            StepInit();
            return;
        case State::Step1:
            StepWalk(dt);
            return;
        case State::Step2:
            StepFight(dt);
            return;
        case State::Step3:
            StepDie(dt);
            return;
    }
}

// A figure that already has data is left alone, so enabling the scene again neither parses the
// asset twice nor replaces the handler. When the data is missing the figure stays empty and Play
// ignores it, though the mob's transform still moves.
void UIPatrolLandscape::Dress(platform::SkeletonAnimation& figure, const std::string& data,
                              const std::string& skin, bool isChar) {
    if (figure.Data())
        return;
    const auto* text = AssetManager::Instance().GetAsset<platform::TextAsset>(AssetKey::SkeletonKey, data);
    std::shared_ptr<const platform::SkeletonData> parsed =
        text ? platform::SkeletonData::FromAsset(*text) : nullptr;
    if (!parsed) {
        Log::Error("UIPatrolLandscape: no skeleton data " + data);
        return;
    }
    figure.SetSkeletonData(parsed);
    figure.SetSkin(skin);
    figure.SetSlotsToSetupPose();
    figure.onComplete = [this, isChar](const std::string& animation) {
        if (isChar)
            CharSkeletonAnimCompleteHandler(animation);
        else
            MobSkeletonAnimCompleteHandler(animation);
    };
}

void UIPatrolLandscape::Play(platform::SkeletonAnimation* figure, const std::string& animation, bool loop) {
    if (figure && figure->Data())
        figure->SetAnimation(animation, loop);
}

void UIPatrolLandscape::StepInit() {
    curStateTime = 0;
    curMobAtkCount = 0;
    if (skeletonGraphicChar) {
        skeletonGraphicChar->transform().SetLocalPosition(initPosChar);
        // Dress has to come before Play, which does nothing for a figure without data.
        Dress(*skeletonGraphicChar, charSkeletonData, charSkin, true);
        Play(skeletonGraphicChar, "idle", true);
    }
    if (skeletonGraphicMob) {
        skeletonGraphicMob->transform().SetLocalPosition(initPosMob);
        Dress(*skeletonGraphicMob, mobSkeletonData, mobSkin, false);
        Play(skeletonGraphicMob, "walk", true);
    }
    state = State::Step1;
}

void UIPatrolLandscape::StepWalk(float dt) {
    if (!skeletonGraphicMob)
        return;
    platform::Transform& mob = skeletonGraphicMob->transform();
    platform::Vector3 position = mob.LocalPosition();
    position.x -= mobSpeed * dt;
    mob.SetLocalPosition(position);
    if (position.x <= 0) {
        state = State::Step2;
        // Presetting the full delay makes the first blow fall on the next Update instead of after
        // a wait.
        curStateTime = mobAtkDelay;
    }
}

void UIPatrolLandscape::StepFight(float dt) {
    if (curStateTime < mobAtkDelay) {
        curStateTime += dt;
        return;
    }
    curStateTime = 0;
    curMobAtkCount += 1;
    // With mobAtkCount at 3, passes 1 to 3 strike and pass 4 starts the death, so the mob dies
    // about one mobAtkDelay after its last blow.
    if (curMobAtkCount > mobAtkCount) {
        curMobAtkCount = 0;
        Play(skeletonGraphicMob, "die", false);
        state = State::Step3;
        return;
    }
    Play(skeletonGraphicChar, attackAnimation, false);
    Play(skeletonGraphicMob, attackAnimation, false);
}

void UIPatrolLandscape::StepDie(float dt) {
    if (curStateTime < mobDieDelay) {
        curStateTime += dt;
        return;
    }
    curStateTime = 0;
    // The one mob figure is reused: moved back to its start, it plays the next arrival.
    if (skeletonGraphicMob)
        skeletonGraphicMob->transform().SetLocalPosition(initPosMob);
    Play(skeletonGraphicMob, "walk", true);
    state = State::Step1;
}

void UIPatrolLandscape::CharSkeletonAnimCompleteHandler(const std::string& animation) {
    if (animation == attackAnimation)
        Play(skeletonGraphicChar, "idle", true);
}

// Only the attack leads back to idle; a finished "die" is ignored, so the mob does not stand up
// before StepDie restarts the walk.
void UIPatrolLandscape::MobSkeletonAnimCompleteHandler(const std::string& animation) {
    if (animation == attackAnimation)
        Play(skeletonGraphicMob, "idle", true);
}

}  // namespace tqv
