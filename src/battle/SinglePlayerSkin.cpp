// The unit's look from the account: the buddy skin, then the worn gear's skins.
#include "account/MyPlayer.h"
#include "account/MyPlayerBuddyComponent.h"
#include "account/MyPlayerGearComponent.h"
#include "account/PlayerBuddy.h"
#include "account/PlayerGear.h"
#include "battle/PlayerSkinComposer.h"
#include "battle/SinglePlaySkeletonEventListener.h"
#include "battle/SinglePlayer.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/Templates.h"

namespace tqv {
namespace {

constexpr const char* kAttackEvent = "PlayEffect";

}  // namespace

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
                if (!gear || (skinData && part != GearPartType::WP))
                    continue;
                const GearGradeData* grade = gear->GearGradeData();
                if (!grade)
                    continue;
                skinNames.push_back(grade->SkinPath);
                if (const GearTypeData* type = gear->GearTypeData())
                    gearTypeDatas.push_back(type);
            }
        }
    }
    // A fresh body each time: the old one goes with its animator and listener.
    if (skeletonObject)
        platform::DestroyImmediate(skeletonObject);
    skeletonObject = nullptr;
    animator = nullptr;
    auto* prototype =
        AssetManager::Instance().GetAsset<platform::GameObject>(AssetKey::SkeletonKey, kBodyTemplate);
    if (prototype) {
        skeletonObject = platform::Instantiate(*prototype, &transform());
        PlayerSkinComposer::ApplySkinOnSinglePlay(skeletonObject, skinNames);
    } else {
        // Without its template the unit still gets a bare body: others read its facing from it.
        Log::Error("SinglePlayer: no body", kBodyTemplate);
        skeletonObject = platform::GameObject::Create("Skeleton", &transform());
        skeletonObject->AddComponent<platform::SkeletonAnimation>();
        skeletonObject->AddComponent<platform::Animator>();
    }
    skeletonObject->transform().SetLocalPosition({});

    animator = skeletonObject->GetComponentInChildren<platform::Animator>(true);
    auto* skeleton = skeletonObject->GetComponentInChildren<platform::SkeletonAnimation>(true);
    if (animator && skeleton && skeleton->Data())
        animator->UseSkeleton(*skeleton->Data());
    // The attack animation's event lands the base attack.
    auto* listener = skeletonObject->GetComponent<SinglePlaySkeletonEventListener>();
    if (!listener)
        listener = skeletonObject->AddComponent<SinglePlaySkeletonEventListener>();
    listener->SetCallback([this] { StartAttack(); });
    platform::Handle<SinglePlaySkeletonEventListener> heard(listener);
    if (animator) {
        animator->onEvent = [heard](const std::string& eventName) {
            if (eventName != kAttackEvent)
                return;
            if (SinglePlaySkeletonEventListener* live = heard.Get())
                live->PlayEffect();
        };
    }
    // An animation played on the skeleton itself sends only the attack's event.
    if (skeleton) {
        skeleton->onEvent = [heard](const std::string&) {
            if (SinglePlaySkeletonEventListener* live = heard.Get())
                live->PlayEffect();
        };
    }
}

bool SinglePlayer::WearsNamalie() const {
    for (const GearTypeData* type : gearTypeDatas)
        if (type->GearPartType == GearPartType::WP)
            return type->GearType == GearType::Namalie;
    return false;
}

}  // namespace tqv
