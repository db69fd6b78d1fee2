/*
 * Shows one character row and reports it back when tapped. Build stores the row and the callback,
 * then refreshes figure, stats and start skill, each of which copes alone with a missing part or
 * asset. The row is held by pointer, so it has to stay alive as long as the slot can be tapped.
 */
#include "screens/run/SinglePlayUnitSelectSlot.h"

#include <cstdio>
#include <string>

#include "battle/Skill.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "platform/Image.h"
#include "platform/Skeleton.h"
#include "platform/Text.h"
#include "platform/TextAsset.h"

namespace tqv {
namespace {

// Rounds to the given number of decimals: 12.6 with 0 decimals gives "13". The largest float has
// 39 digits before the point, so 64 characters are enough for the 0 and 1 decimals used here.
std::string Fixed(float value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

}  // namespace

void SinglePlayUnitSelectSlot::Build(const PlayerData& playerData,
                                     std::function<void(const PlayerData&)> callback) {
    singlePlayPlayerData = &playerData;
    clickCallback = std::move(callback);
    SetSkelGraphic();
    SetStat();
    SetStartSkill();
}

void SinglePlayUnitSelectSlot::SetSkelGraphic() {
    if (!skeletonGraphic || !singlePlayPlayerData)
        return;
    // Clears the figure first, so a failed load does not leave the previous character on display.
    skeletonGraphic->SetSkeletonData(nullptr);
    const std::string name = singlePlayPlayerData->SkelName + "_SkeletonData";
    const auto* text = AssetManager::Instance().GetAsset<platform::TextAsset>(AssetKey::SkeletonKey, name);
    const std::shared_ptr<const platform::SkeletonData> data =
        text ? platform::SkeletonData::FromAsset(*text) : nullptr;
    if (!data) {
        Log::Error("SinglePlayUnitSelectSlot: no skeleton data " + name);
        return;
    }
    skeletonGraphic->SetSkeletonData(data);
    // The order matters: the skin needs the skeleton data, and resetting the slots to the setup
    // pose makes them take their attachments from the new skin. The looping idle animation then
    // starts from that pose.
    skeletonGraphic->SetSkin(singlePlayPlayerData->SkinName);
    skeletonGraphic->SetSlotsToSetupPose();
    skeletonGraphic->SetAnimation("idle", true);
}

void SinglePlayUnitSelectSlot::SetStat() {
    if (!textStat || !singlePlayPlayerData)
        return;
    const PlayerData& data = *singlePlayPlayerData;
    // Only speed keeps a decimal, so 3.5 does not turn into a whole number. The line order is
    // fixed and no captions are written, so the figures are told apart by their line alone.
    textStat->text = Fixed(data.Damage, 0) + "\n" + Fixed(data.Health, 0) + "\n" + Fixed(data.Speed, 1) +
                     "\n" + Fixed(data.JumpPower, 0) + "\n";
}

void SinglePlayUnitSelectSlot::SetStartSkill() {
    if (!imgStartSkill || !singlePlayPlayerData)
        return;
    const SkillData* skill = Skill::Find(singlePlayPlayerData->StartSkillId);
    // An unknown skill id is logged and the image keeps whatever it showed before.
    if (!skill) {
        Log::Error("SinglePlayUnitSelectSlot: start skill " +
                   std::to_string(singlePlayPlayerData->StartSkillId) + " IS NOT IN THE TABLE");
        return;
    }
    imgStartSkill->SetSprite(
        AssetManager::Instance().GetSpriteAssetInAtlas(skill->Image, AssetKey::ImageKey).get());
}

void SinglePlayUnitSelectSlot::OnClickSlot() {
    // Calling an empty std::function would throw, so a tap before Build, or without a callback, is
    // ignored.
    if (clickCallback && singlePlayPlayerData)
        clickCallback(*singlePlayPlayerData);
}

}  // namespace tqv
