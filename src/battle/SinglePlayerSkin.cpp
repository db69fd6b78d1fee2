// The unit's look from the account: the buddy skin, then the worn gear's skins.
#include "account/MyPlayer.h"
#include "account/MyPlayerBuddyComponent.h"
#include "account/MyPlayerGearComponent.h"
#include "account/PlayerBuddy.h"
#include "account/PlayerGear.h"
#include "battle/PlayerSkinComposer.h"
#include "battle/SinglePlayer.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"

namespace tqv {

// Can run again: the gear types are cleared first, so old gear does not pile up. They are
// collected even when there is no skeleton object to dress, because WearsNamalie reads them.
void SinglePlayer::MakeSkeleton() {
    gearTypeDatas.clear();
    std::vector<std::string> skinNames;
    if (MyPlayer::IsReady()) {
        const MyPlayer& account = MyPlayer::Instance();
        const PlayerBuddy* skin = account.Buddy() ? account.Buddy()->Skin() : nullptr;
        const BuddyData* skinData = skin ? skin->Data() : nullptr;
        if (skinData)
            skinNames.push_back(skinData->SkinName);
        if (account.Gear()) {
            for (const auto& [part, gear] : account.Gear()->Equips()) {
                // A buddy skin replaces the look of all gear except the WP part. With such a skin
                // and gear worn in three parts, one of them WP, two skin names result; without it,
                // three.
                if (!gear || (skinData && part != GearPartType::WP))
                    continue;
                const GearGradeData* grade = gear->GearGradeData();
                // Gear without a grade row adds neither a skin nor a gear type.
                if (!grade)
                    continue;
                skinNames.push_back(grade->SkinPath);
                if (const GearTypeData* type = gear->GearTypeData())
                    gearTypeDatas.push_back(type);
            }
        }
    }
    if (!skeletonObject)
        return;
    PlayerSkinComposer::ApplySkinOnSinglePlay(skeletonObject, skinNames);
    // The attack animation's event lands the base attack; the animator plays the skeleton's
    // animations, so its triggers lead somewhere.
    if (auto* animation = skeletonObject->GetComponent<platform::SkeletonAnimation>()) {
        // The event's name is ignored, so any event of the animation starts the attack. The
        // callback holds a bare this pointer.
        animation->onEvent = [this](const std::string&) { StartAttack(); };
        if (animator && animation->Data()) {
            animator->UseSkeleton(*animation->Data());
            animator->onEvent = [this](const std::string&) { StartAttack(); };
        }
    }
}

// The first WP row decides; without one the answer is false.
bool SinglePlayer::WearsNamalie() const {
    for (const GearTypeData* type : gearTypeDatas)
        if (type->GearPartType == GearPartType::WP)
            return type->GearType == GearType::Namalie;
    return false;
}

}  // namespace tqv
