/*
 * Drives a clone through three phases: a dash, a stand with timed strikes, and a flight back to
 * the owner. Init sets the pace and resets the timers, Proc moves the clone and picks the phase
 * each frame, and contact damage works in all three. A zero dir means standing still, so changing
 * dir is how Proc stops the clone and sends it home. Init reads moveTime, goSkeleton and
 * goEffects, so they have to be in place before it runs.
 */
#include "skills/player/beat/SinglePlayQuadrupleExecution.h"

#include <algorithm>
#include <string>

#include "account/MyPlayer.h"
#include "account/MyPlayerGearComponent.h"
#include "account/PlayerGear.h"
#include "battle/Mob.h"
#include "battle/PlayerSkinComposer.h"
#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlaySkillQuadrupleExecution.h"

namespace tqv {

void SinglePlayQuadrupleExecution::Init(SinglePlaySkillQuadrupleExecution* launcher,
                                        const platform::Vector3& facing) {
    skillQuadrupleExecution = launcher;
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    // moveTime is the divisor for speed below, so zero or less ends the clone here.
    if (moveTime <= 0) {
        Log::Error("SinglePlayQuadrupleExecution: no dash time", moveTime);
        Destroy();
        return;
    }
    SinglePlayer* owner = launcher->owner;
    // The speed that covers Range in moveTime: a Range of 3 in 0.1 s gives 30. The flight home
    // uses the same speed.
    speed = launcher->Range() / moveTime;
    destroyTime = moveTime;
    waitTime = launcher->Duration();
    transform().SetPosition(owner->transform().Position() +
                            platform::Vector3{owner->prevMoveDir.x * 0.25f, 0.125f, 0});
    // Height is dropped so that the dash stays level.
    dir = platform::Vector3{facing.x, 0, facing.z}.Normalized();
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = curWaitTime = curEffTime = 0;
    isReturn = false;
    // One before the first index, so the first ShowNextEffect lands on effect 0.
    idxEff = -1;
    for (platform::GameObject* effect : goEffects)
        if (effect)
            effect->SetActive(false);
    // Dress reads the launcher's owner without a test, so it has to stay below the null checks
    // above.
    Dress();
    SetSkillLevelData(launcher->levelData);
}

// The character's worn gear on the clone's figure, at the character's figure's scale.
void SinglePlayQuadrupleExecution::Dress() {
    if (!goSkeleton)
        return;
    std::vector<std::string> skinNames;
    if (MyPlayer::IsReady() && MyPlayer::Instance().Gear()) {
        // A slot without gear or grade data adds no skin, and the list may reach the composer
        // empty.
        for (const auto& [part, gear] : MyPlayer::Instance().Gear()->Equips())
            if (gear && gear->GearGradeData())
                skinNames.push_back(gear->GearGradeData()->SkinPath);
    }
    PlayerSkinComposer::ApplySkinOnSinglePlay(goSkeleton, skinNames);
    // LossyScale is the world scale, so scaling the figure inherits from its parents is carried
    // over too.
    if (const platform::GameObject* figure = skillQuadrupleExecution->owner->GoSkeleton())
        goSkeleton->transform().SetLocalScale(figure->transform().LossyScale());
}

void SinglePlayQuadrupleExecution::ShowNextEffect() {
    if (goEffects.empty())
        return;
    if (idxEff >= 0 && goEffects[idxEff])
        goEffects[idxEff]->SetActive(false);
    // Wraps round the list: with four effects idxEff runs -1, 0, 1, 2, 3, 0. A null entry still
    // takes its turn, with nothing shown.
    idxEff = (idxEff + 1) % static_cast<int>(goEffects.size());
    if (goEffects[idxEff])
        goEffects[idxEff]->SetActive(true);
}

void SinglePlayQuadrupleExecution::Proc() {
    if (isDestroy || !skillQuadrupleExecution || !skillQuadrupleExecution->owner)
        return;
    const float dt = platform::Time::DeltaTime();
    const platform::Vector3 character = skillQuadrupleExecution->owner->transform().Position();
    // Movement comes before the phase logic, so a dir chosen below takes effect on the next frame.
    if (dir != platform::Vector3{}) {
        float step = speed * dt;
        // Homing back never overshoots the character, so a fast clone cannot circle it forever.
        if (isReturn) {
            platform::Vector3 toCharacter = character - transform().Position();
            toCharacter.y = 0;
            // At speed 30 a 0.02 s frame gives a step of 0.6; with the character 0.4 away it is
            // cut to 0.4.
            step = std::min(step, toCharacter.Magnitude());
        }
        transform().Translate(transform().Rotation() * (dir * step));
    }
    // curDestroyTime only grows after Init, so once the dash is over this block runs every frame
    // and waitTime decides between standing and returning.
    if (curDestroyTime >= destroyTime) {
        if (curWaitTime < waitTime) {
            dir = {};
            curWaitTime += dt;
            // The timer starts at zero, so the first strike comes after effectTime has built up,
            // not as soon as the clone stops.
            if (curEffTime >= effectTime) {
                curEffTime = 0;
                ShowNextEffect();
                static const std::string strikeSound = kStrikeSound;
                SoundManager::PlayOneShotSFX(strikeSound, transform().Position(), &transform());
            } else {
                curEffTime += dt;
            }
        } else {
            isReturn = true;
            const platform::Vector3 toCharacter = character - transform().Position();
            // Worked out anew each frame, so the clone follows a character that keeps moving.
            dir = platform::Vector3{toCharacter.x, 0, toCharacter.z}.Normalized();
        }
    }
    if (isReturn) {
        platform::Vector3 gap = character - transform().Position();
        // Height is left out because the clone starts 0.125 above the character's position and
        // moves level; only ground distance counts as arrival.
        gap.y = 0;
        if (gap.Magnitude() < kArrivalDistance) {
            // Tested in the same frame that isReturn is set, so a clone already within
            // kArrivalDistance ends without flying back.
            Destroy();
            return;
        }
    }
    curDestroyTime += dt;
}

void SinglePlayQuadrupleExecution::OnCollideBegin(platform::Collider& other) {
    if (BreakGoldBox(other))
        return;
    Mob* mob = LivingMob(other);
    if (!mob || !skillQuadrupleExecution)
        return;
    Hit(*mob, *skillQuadrupleExecution);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position(), &mob->transform());
}

void SinglePlayQuadrupleExecution::OnDestroyed() {
    if (skillQuadrupleExecution)
        skillQuadrupleExecution->RemoveProjectile(this);
}

}  // namespace tqv
