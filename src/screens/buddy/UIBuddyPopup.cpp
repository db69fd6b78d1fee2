/*
 * Shows one buddy in detail and turns the player's taps into server requests. Build remembers the
 * table row and Refresh redraws everything from that row and the account's current state, choosing
 * between an unowned and an owned layout. The click handlers check what they can locally, answer a
 * refusal with a toast, and otherwise send a request. They change neither the account nor the
 * widgets after sending, so Refresh has to run again for a new state to appear.
 */
#include "screens/buddy/UIBuddyPopup.h"

#include <string>
#include <typeindex>

#include "account/MyPlayer.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "framework/AnalyticsManager.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerBuddyEquip.h"
#include "packets/RequestPackets/PlayerBuddyLevelUp.h"
#include "packets/RequestPackets/PlayerBuddyLevelUpAvailable.h"
#include "packets/RequestPackets/PlayerBuddyUnequip.h"
#include "packets/RequestPackets/PlayerBuddyUnlock.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/buddy/BuddyLook.h"

namespace tqv {
namespace {

// Both price rows are alerted with this one trigger, so the animators of both need it.
constexpr const char* kAlertTrigger = "TextAlert";

void SetShown(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void SetText(platform::Text* text, const std::string& value) {
    if (text)
        text->text = value;
}

void ShowToast(const std::string& key) {
    if (auto* toast = UIManager::Instance().GetUI<UIToast>()) {
        // The text is set before Open, so the toast never appears with the previous message.
        toast->SetText(LocalizeManager::Instance().GetText(key));
        toast->Open();
    }
}

void Alert(platform::Animator* animator) {
    if (animator)
        animator->SetTrigger(kAlertTrigger);
}

// Call it just with a buddy taken from the account, since it uses MyPlayer::Instance without
// testing IsReady; OwnedBuddy returns one only when the account is ready.
bool IsEquipped(const PlayerBuddy& owned) {
    // Entries of the equip list can be null and are skipped. The comparison uses the account's own
    // buddy id, not the table id.
    for (const PlayerBuddy* equipped : MyPlayer::Instance().Buddy()->Equips())
        if (equipped && equipped->Id() == owned.Id())
            return true;
    return false;
}

}  // namespace

// The row is looked up by the buddy's current level: going from level 3 to 4 costs the GoldCost of
// row 3.
std::int64_t UIBuddyPopup::LevelupCost(int level) {
    const DataManager* tables = DataManager::Instance();
    const BuddyLevelData* row = tables ? tables->BuddyLevel().GetByLevel(level) : nullptr;
    if (!row) {
        Log::Error("BuddyLevelData of level " + std::to_string(level) + " IS NOT IN THE TABLE");
        return 0;
    }
    return row->GoldCost;
}

void UIBuddyPopup::Build(const BuddyData& data) {
    // Stored as an address because Refresh and the click handlers read the row later; it has to
    // stay valid as long as the popup is in use.
    buddyData = &data;
    Refresh();
}

// Can be called again at any time after Build and does nothing before it. Both branches below set
// the same flags and buttons explicitly, since the popup may have shown the other state before; a
// new widget needs a line in each.
void UIBuddyPopup::Refresh() {
    if (!buddyData)
        return;
    const BuddyData& data = *buddyData;
    LocalizeManager& texts = LocalizeManager::Instance();
    SetText(textGrade, buddylook::GradeName(data.BuddyGradeType));
    SetText(textBuddyName, texts.GetText(data.DisplayName));
    SetText(textBuddyDesc, texts.GetText(data.DisplayDescription));
    SetText(textStatType, "Atk");
    const BuddySkillData* skill = buddylook::FirstSkill(data);
    SetText(textSkillName, skill ? texts.GetText(skill->SkillName) : std::string());
    SetText(textSkillDesc, skill ? texts.GetText(skill->SkillDesc) : std::string());

    const PlayerBuddy* owned = buddylook::OwnedBuddy(data.Id);
    // Ownership decides the whole layout: a null here means the account lacks the buddy or there
    // is no account yet.
    SetShown(lockCover, !owned);
    if (owned) {
        const int level = owned->Level();
        const int maxLevel = owned->MaxLevel();
        SetShown(unlockFlag, false);
        SetShown(btnUnlock, false);
        // Each level above the first adds DamageAdd. With base 100 and 5 per level, level 4 shows
        // 100 + 5 * 3 = 115, and level 1 shows the base value, the same as in the unowned view.
        SetText(textStatValue, base::FormatGrouped(static_cast<std::int64_t>(
                                   data.BaseDamage + data.DamageAdd * static_cast<float>(level - 1))));
        // Decides the price row and both level-up buttons together: at level 10 of 10 it is false,
        // so MAX replaces the price and the buttons go.
        const bool canLevel = level < maxLevel;
        SetShown(levelupFlag, canLevel);
        SetShown(levelMaxFlag, !canLevel);
        SetText(textLevelupGold,
                buddylook::PriceText(buddylook::OwnedAmount(CurrencyType::Gold), LevelupCost(level)));
        const bool equipped = IsEquipped(*owned);
        SetShown(btnEquip, !equipped);
        SetShown(btnUnequip, equipped);
        SetShown(btnLevelup, canLevel);
        SetShown(btnLevelupAvailable, canLevel);
        SetText(textLevel, texts.GetText("BuddyLevelOfMax", level, maxLevel));
    } else {
        SetShown(unlockFlag, true);
        SetText(textStatValue, base::FormatGrouped(static_cast<std::int64_t>(data.BaseDamage)));
        // Just the diamond type can be unlocked from this popup. For other types the button and
        // the icon are hidden and the name of the unlock type stands where the price would be.
        const bool byDiamond = data.UnlockType == BuddyUnlockType::Diamond;
        SetShown(btnUnlock, byDiamond);
        // Needs no counterpart in the owned branch, because the icon is a child of unlockFlag,
        // which is hidden there.
        SetShown(unlockCrnImage, byDiamond);
        SetText(textUnlockValue,
                byDiamond
                    ? buddylook::PriceText(buddylook::OwnedAmount(CurrencyType::Diamond), data.UnlockValue)
                    : std::string(EnumName(data.UnlockType)));
        SetShown(levelupFlag, false);
        SetShown(levelMaxFlag, false);
        SetShown(btnEquip, false);
        SetShown(btnUnequip, false);
        SetShown(btnLevelup, false);
        SetShown(btnLevelupAvailable, false);
        SetText(textLevel, texts.GetText("BuddyLevel", 1));
    }
    if (imageGrade)
        imageGrade->spriteName = buddylook::GradeFrame(data.BuddyGradeType);
    if (imageBuddy)
        imageBuddy->spriteName = data.IconImage;
}

void UIBuddyPopup::OnClickUnlock() {
    // The type is tested again although the button is hidden for other types, since UnlockValue is
    // compared with diamonds below and would mean nothing otherwise.
    if (!buddyData || buddyData->UnlockType != BuddyUnlockType::Diamond)
        return;
    // An exact amount is enough: 500 diamonds pay for a price of 500, 499 raise the alert.
    if (buddylook::OwnedAmount(CurrencyType::Diamond) < buddyData->UnlockValue) {
        Alert(animUnlockFlag);
        ShowToast("WarningUnlockBuddy");
        return;
    }
    // Logged when the request goes out, not when it succeeds, and therefore after the checks, so
    // refused taps are not counted.
    LogEventBuddyUnlock(buddyData->Id);
    RequestPackets::PlayerBuddyUnlock request;
    // Unlocking names the buddy by its table id, because the account has no buddy object for it
    // yet. The requests for owned buddies use the account's id instead.
    request.BuddyDataId = buddyData->Id;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UIBuddyPopup::OnClickEquip() {
    if (!buddyData || !MyPlayer::IsReady())
        return;
    const MyPlayerBuddyComponent& buddies = *MyPlayer::Instance().Buddy();
    // Asked before looking for a free slot, so a player with no slot at all gets a different
    // message from one whose slots are all taken.
    if (buddies.UnlockBuddySlotCount() <= 0) {
        ShowToast("EmptyBuddySlotNotExist");
        return;
    }
    // The index found here, with -1 for none free, goes into the request, so the client picks the
    // slot.
    const int slot = buddies.GetEquipIndex();
    if (slot == -1) {
        ShowToast("EquipBuddySlotIsFull");
        return;
    }
    const PlayerBuddy* owned = buddies.GetByDataId(buddyData->Id);
    if (!owned)
        return;
    RequestPackets::PlayerBuddyEquip request;
    request.BuddyId = owned->Id();
    request.SlotIdx = slot;
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UIBuddyPopup::OnClickUnEquip() {
    // Covers three cases with one null: no row built yet, no account, or a buddy that is not
    // owned.
    const PlayerBuddy* owned = buddyData ? buddylook::OwnedBuddy(buddyData->Id) : nullptr;
    if (!owned)
        return;
    RequestPackets::PlayerBuddyUnequip request;
    request.BuddyId = owned->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UIBuddyPopup::OnClickLevelup() {
    const PlayerBuddy* owned = buddyData ? buddylook::OwnedBuddy(buddyData->Id) : nullptr;
    if (!owned)
        return;
    // Uses the same cost as the price text in Refresh, so what the player reads and what is
    // checked agree.
    if (buddylook::OwnedAmount(CurrencyType::Gold) < LevelupCost(owned->Level())) {
        Alert(animLevelupFlag);
        ShowToast("WarningBuddyLevelup");
        return;
    }
    // The level recorded is the one before the level-up. The last argument tells the two buttons
    // apart: 0 for the single step, 1 for the button that levels up as far as available.
    LogEventBuddyLevelup(buddyData->Id, owned->Level(), 0);
    RequestPackets::PlayerBuddyLevelUp request;
    request.BuddyId = owned->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UIBuddyPopup::OnClickLevelupAvailable() {
    const PlayerBuddy* owned = buddyData ? buddylook::OwnedBuddy(buddyData->Id) : nullptr;
    if (!owned)
        return;
    LogEventBuddyLevelup(buddyData->Id, owned->Level(), 1);
    RequestPackets::PlayerBuddyLevelUpAvailable request;
    // Carries just the buddy and no target level or count, so how many levels are gained is not
    // decided here.
    request.BuddyId = owned->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UIBuddyPopup::LogEventBuddyUnlock(int buddyId) {
    std::vector<AnalyticsParameter> parameters{{typeid(std::string), "BuddyId", std::to_string(buddyId)}};
    // The account fields are appended after the event's own, in the order AccountParameters gives
    // them. The temporary list lives until the loop ends, so its entries can be moved out.
    for (AnalyticsParameter& parameter : buddylook::AccountParameters())
        parameters.push_back(std::move(parameter));
    AnalyticsManager::Instance().LogEvent("BuddyUnlock", parameters);
}

// Serves both level-up buttons under one event name, with BuddyLevelupOnce as the field that
// separates them. The buddy id is the table id and is sent as text, unlike the two numbers after
// it.
void UIBuddyPopup::LogEventBuddyLevelup(int buddyId, int level, int isOnce) {
    std::vector<AnalyticsParameter> parameters{
        {typeid(std::string), "BuddyId", std::to_string(buddyId)},
        {typeid(int), "BuddyLevel", level},
        {typeid(int), "BuddyLevelupOnce", isOnce},
    };
    for (AnalyticsParameter& parameter : buddylook::AccountParameters())
        parameters.push_back(std::move(parameter));
    AnalyticsManager::Instance().LogEvent("BuddyLevelUp", parameters);
}

}  // namespace tqv
