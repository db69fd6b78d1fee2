/*
 * Gives the buddy popups and slots one set of lookups and formatting. The lookups go to the
 * account, the data tables or the loaded assets at call time and keep no state, so a caller sees
 * the values of that moment. Account reads are guarded by MyPlayer::IsReady and turn into null or
 * 0 without an account, which lets screens call them without a check of their own.
 */
#include "screens/buddy/BuddyLook.h"

#include <string_view>
#include <typeindex>

#include "account/MyPlayer.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "platform/Skeleton.h"
#include "platform/TextAsset.h"

namespace tqv::buddylook {

std::string GradeName(BuddyGradeType grade) {
    return std::string(EnumName(grade));
}

std::string GradeFrame(BuddyGradeType grade) {
    return "BuddyGrade" + GradeName(grade);
}

void ShowFigure(platform::SkeletonAnimation* view, const BuddyData& buddyData) {
    if (!view)
        return;
    // Cleared before the lookup, so a view used for another buddy earlier does not go on showing
    // that one when the new asset is missing or unreadable.
    view->SetSkeletonData(nullptr);
    const auto* text = AssetManager::Instance().GetAsset<platform::TextAsset>(
        AssetKey::SkeletonKey, buddyData.SkelName + "_SkeletonData");
    const std::shared_ptr<const platform::SkeletonData> data =
        text ? platform::SkeletonData::FromAsset(*text) : nullptr;
    if (!data)
        return;
    view->SetSkeletonData(data);
    // The skin is chosen before the slots are reset, because the reset is what puts the new skin's
    // attachments in place; the animation starts last, on the finished figure.
    view->SetSkin(buddyData.SkinName);
    view->SetSlotsToSetupPose();
    view->SetAnimation("idle", true);
}

PlayerBuddy* OwnedBuddy(int buddyDataId) {
    return MyPlayer::IsReady() ? MyPlayer::Instance().Buddy()->GetByDataId(buddyDataId) : nullptr;
}

const BuddySkillData* FirstSkill(const BuddyData& buddyData) {
    const DataManager* tables = DataManager::Instance();
    if (!tables)
        return nullptr;
    // Tested before front(), which must not be called on an empty list.
    if (buddyData.SkillIds.empty()) {
        Log::Error("BuddyData " + std::to_string(buddyData.Id) + " HAS NO SKILL");
        return nullptr;
    }
    const BuddySkillData* skill = tables->BuddySkill().GetByDataId(buddyData.SkillIds.front());
    if (!skill)
        Log::Error("BuddySkillData " + std::to_string(buddyData.SkillIds.front()) + " IS NOT IN THE TABLE");
    return skill;
}

std::int64_t OwnedAmount(CurrencyType currencyType) {
    const PlayerCurrency* currency =
        MyPlayer::IsReady() ? MyPlayer::Instance().Currency()->GetByCurrencyType(currencyType) : nullptr;
    return currency ? currency->Amount() : 0;
}

std::string PriceText(std::int64_t owned, std::int64_t cost) {
    const std::string have = base::FormatGrouped(owned);
    const std::string need = base::FormatGrouped(cost);
    // Equal amounts count as enough. Owned 500 against cost 1200 gives
    // "<color=#ff0000>500</color>/1,200", while 1200 against 1200 stays plain.
    if (owned < cost)
        return "<color=#ff0000>" + have + "</color>/" + need;
    return have + "/" + need;
}

std::vector<AnalyticsParameter> AccountParameters() {
    const int level = MyPlayer::IsReady() ? MyPlayer::Instance().Spec()->Level() : 0;
    // The type named first in each entry has to agree with the value stored last: the level is
    // turned into a string, the two amounts stay 64-bit.
    return {
        {typeid(std::string), "PlayerLevel", std::to_string(level)},
        {typeid(std::int64_t), "PlayerGold", OwnedAmount(CurrencyType::Gold)},
        {typeid(std::int64_t), "PlayerDia", OwnedAmount(CurrencyType::Diamond)},
    };
}

}  // namespace tqv::buddylook
