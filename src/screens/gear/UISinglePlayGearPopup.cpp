/*
 * Shows one piece of gear with its level costs and equip state, and turns button clicks into
 * server requests. Build stores the gear and calls Refresh, which looks the gear up again by id
 * and redraws the popup from the result. The click handlers never change the stored gear
 * themselves; they send its id, so a new level or equip state appears only at a later Refresh.
 * Both level-up paths check the held currencies first and log an analytics event before sending.
 */
#include "screens/gear/UISinglePlayGearPopup.h"

#include <cstdint>
#include <typeindex>
#include <vector>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayGearLevelDownPopup.h"
#include "base/InvariantFormat.h"
#include "data/DataManager.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/AnalyticsParameter.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "framework/UIToast.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerGearEquip.h"
#include "packets/RequestPackets/PlayerGearLevelUp.h"
#include "packets/RequestPackets/PlayerGearLevelUpPossible.h"
#include "packets/RequestPackets/PlayerGearUnequip.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/slots/GearWallet.h"
#include "shared/SharedUtilities.h"

namespace tqv {
namespace {

// Accepts null, so an object left unset in the template is skipped.
void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

// The amount held against the cost, the held amount in red when it falls short.
std::string CostText(std::int64_t held, std::int64_t cost) {
    // Only a real shortfall is coloured: 50 held against 80 shows a red 50 before "/80", while 80
    // against 80 stays plain because the test is strictly less than.
    const std::string owned = base::FormatGrouped(held);
    return (held < cost ? "<color=#ff0000>" + owned + "</color>" : owned) + "/" + base::FormatGrouped(cost);
}

// Falls back to an empty name when the tables are not loaded or have no row for the type.
std::string CurrencyIcon(CurrencyType type) {
    const DataManager* tables = DataManager::Instance();
    const CurrencyData* row = tables ? tables->Currency().GetByCurrencyType(type) : nullptr;
    return row ? row->IconImage : std::string();
}

}  // namespace

void UISinglePlayGearPopup::Build(const PlayerGear& gear) {
    singlePlayPlayerGear = gear;
    Refresh();
}

// Does nothing until Build has supplied a gear, so the helpers called from here may rely on one
// being present.
void UISinglePlayGearPopup::Refresh() {
    if (!singlePlayPlayerGear)
        return;
    // The stored gear may be older than the player's data, for instance after a level change, so
    // it is replaced by the current entry with the same id. If the player is not ready or the id
    // is no longer found, the last known gear stays on display.
    if (MyPlayer::IsReady())
        if (const PlayerGear* current = MyPlayer::Instance().Gear()->GetById(singlePlayPlayerGear->Id()))
            singlePlayPlayerGear = *current;
    const GearGradeData* grade = singlePlayPlayerGear->GearGradeData();
    const GearTypeData* type = singlePlayPlayerGear->GearTypeData();
    // Leaves before any widget is touched, so a gear without table rows keeps whatever the popup
    // showed before.
    if (!grade || !type) {
        Log::Error("UISinglePlayGearPopup: gear " + std::to_string(singlePlayPlayerGear->Id()) +
                   " names grade row " + std::to_string(singlePlayPlayerGear->DataId()) +
                   ", which the gear tables lack");
        return;
    }
    const int level = singlePlayPlayerGear->Level();
    ShowGear(*grade, *type, level);
    // A gear can go down by level or by grade. At level 1 the button stays only if a lower grade
    // exists; from level 2 it shows whatever the grade.
    Show(btnLevelDown,
         level >= 2 || SharedUtilities::GetDownGradeType(grade->GearGradeType) != GearGradeType::None);
    ShowCosts(level);
    ShowEquipState();
    // The maximum belongs to the grade row, so the same level can be the cap for one grade and not
    // for another. The cost field and both level-up buttons give way to the max label together.
    const bool atMax = level == grade->MaxLevel;
    Show(currencyField, !atMax);
    Show(btnLevelup, !atMax);
    Show(btnLevelupOnce, !atMax);
    Show(textLevelMax, atMax);
}

void UISinglePlayGearPopup::ShowCosts(int level) {
    const GearWallet::LevelCost cost = GearWallet::CostOfLevel(level);
    if (imageLevelGold)
        imageLevelGold->spriteName = CurrencyIcon(CurrencyType::Gold);
    if (textLevelupGold)
        textLevelupGold->text = CostText(GearWallet::Held(CurrencyType::Gold), cost.gold);
    // The scroll currency depends on the part the gear is worn on, so icon and held amount both
    // use this one lookup.
    const CurrencyType scroll = GetScrollType();
    if (imageLevelScroll)
        imageLevelScroll->spriteName = CurrencyIcon(scroll);
    if (textLevelupScroll)
        textLevelupScroll->text = CostText(GearWallet::Held(scroll), cost.scrolls);
}

void UISinglePlayGearPopup::ShowEquipState() {
    bool equipped = false;
    // Worn state is found by comparing ids with the equipped parts, where a part may hold no gear.
    // An unready player counts as not wearing it, which shows the equip button.
    if (MyPlayer::IsReady())
        for (const auto& [part, gear] : MyPlayer::Instance().Gear()->Equips())
            equipped = equipped || (gear && gear->Id() == singlePlayPlayerGear->Id());
    Show(btnUnequip, equipped);
    Show(btnEquip, !equipped);
}

CurrencyType UISinglePlayGearPopup::GetScrollType() const {
    const GearTypeData* type = singlePlayPlayerGear ? singlePlayPlayerGear->GearTypeData() : nullptr;
    return type ? GearWallet::ScrollType(type->GearPartType) : CurrencyType::None;
}

// Not a pure test: on a shortfall it also plays the alert animations and opens the warning toast.
// Gold and scrolls are checked separately before returning, so both texts blink when both are
// short.
bool UISinglePlayGearPopup::CanLevelup() {
    if (!singlePlayPlayerGear)
        return false;
    const GearWallet::LevelCost cost = GearWallet::CostOfLevel(singlePlayPlayerGear->Level());
    const bool goldShort = GearWallet::Held(CurrencyType::Gold) < cost.gold;
    const bool scrollShort = GearWallet::Held(GetScrollType()) < cost.scrolls;
    if (goldShort && animTextGold)
        animTextGold->SetTrigger(textAlertAnimKey);
    if (scrollShort && animTextScroll)
        animTextScroll->SetTrigger(textAlertAnimKey);
    if (goldShort || scrollShort) {
        ShowWarning();
        return false;
    }
    return true;
}

void UISinglePlayGearPopup::ShowWarning() {
    if (auto* toast = UIManager::Instance().GetUI<UIToast>()) {
        toast->SetText(LocalizeManager::Instance().GetText("WarningGearLevelup"));
        toast->Open();
    }
}

void UISinglePlayGearPopup::OnClickEquip() {
    if (!singlePlayPlayerGear)
        return;
    RequestPackets::PlayerGearEquip request;
    request.GearId = singlePlayPlayerGear->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UISinglePlayGearPopup::OnClickUnEquip() {
    if (!singlePlayPlayerGear)
        return;
    RequestPackets::PlayerGearUnequip request;
    request.GearId = singlePlayPlayerGear->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UISinglePlayGearPopup::OnClickLevelup() {
    // A true result also guarantees that a gear is set, which the lines below and LogGearLevel
    // depend on.
    if (!CanLevelup())
        return;
    if (animGearLevelup)
        animGearLevelup->SetTrigger(gearLevelupAnimTrigger);
    LogGearLevel(false);
    RequestPackets::PlayerGearLevelUp request;
    request.GearId = singlePlayPlayerGear->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UISinglePlayGearPopup::OnClickLevelupOnce() {
    const GearGradeData* grade = singlePlayPlayerGear ? singlePlayPlayerGear->GearGradeData() : nullptr;
    const DataManager* tables = DataManager::Instance();
    if (!grade || !tables)
        return;
    // Works out how many levels the held gold and scrolls allow from the current level. The count
    // only decides between warning and sending; the request carries just the gear id.
    const SharedUtilities::GearLevelUpAvailable available = SharedUtilities::GetGearLevelUpAvailableData(
        *tables, GearWallet::Held(CurrencyType::Gold), GearWallet::Held(GetScrollType()),
        singlePlayPlayerGear->Level(), *grade);
    if (available.levels <= 0) {
        ShowWarning();
        return;
    }
    if (animGearLevelup)
        animGearLevelup->SetTrigger(gearLevelupAnimTrigger);
    LogGearLevel(true);
    RequestPackets::PlayerGearLevelUpPossible request;
    request.GearId = singlePlayPlayerGear->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

// Sends nothing itself; the gear is handed to the level-down popup.
void UISinglePlayGearPopup::OnClickLevelDown() {
    if (!singlePlayPlayerGear)
        return;
    if (auto* popup = ScreenLinks::Open<ISinglePlayGearLevelDownPopup>())
        popup->Build(*singlePlayPlayerGear);
    else
        Log::Error("UISinglePlayGearPopup: the level-down popup cannot be opened");
}

// Needs a gear to be set, and runs before the request is sent, so the level, gold and diamonds
// logged are those before the level-up. The flag is 1 for the button that raises as many levels as
// possible and 0 for a single level.
void UISinglePlayGearPopup::LogGearLevel(bool levelupOnce) const {
    const PlayerGear& gear = *singlePlayPlayerGear;
    const GearGradeData* grade = gear.GearGradeData();
    const int level = MyPlayer::Instance().Spec() ? MyPlayer::Instance().Spec()->Level() : 0;
    const std::vector<AnalyticsParameter> parameters{
        {typeid(std::string), AnalyticsParamKey::GearGradeId, std::to_string(grade ? grade->Id : 0)},
        {typeid(std::string), AnalyticsParamKey::GearTypeId,
         std::to_string(grade ? grade->GearTypeDataId : 0)},
        {typeid(int), AnalyticsParamKey::GearLevel, gear.Level()},
        {typeid(int), AnalyticsParamKey::GearLevelDown, 0},
        {typeid(int), AnalyticsParamKey::GearLevelupOnce, levelupOnce ? 1 : 0},
        {typeid(std::string), AnalyticsParamKey::PlayerLevel, std::to_string(level)},
        {typeid(std::int64_t), AnalyticsParamKey::PlayerGold, GearWallet::Held(CurrencyType::Gold)},
        {typeid(std::int64_t), AnalyticsParamKey::PlayerDia, GearWallet::Held(CurrencyType::Diamond)},
    };
    AnalyticsManager::Instance().LogEvent(AnalyticsKey::GearLevel, parameters);
}

}  // namespace tqv
