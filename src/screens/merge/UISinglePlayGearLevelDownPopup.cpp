/*
 * Build drives the popup: it empties the preview row, keeps a copy of the gear, shows the view
 * that matches the current state and adds the previews for it. The tab handlers change the state
 * and run Build again on the kept gear, so both tabs work from the same copy. OnOpen has to come
 * before Build, because it resets the state and looks up the templates that the previews are
 * cloned from. Gear and currency previews go into one shared list, whose size gives the next
 * preview its name and place. The action handlers send a request and leave the popup open;
 * CompleteLevelDown closes it and passes the data on to the result popup.
 */
#include "screens/merge/UISinglePlayGearLevelDownPopup.h"

#include <cstdint>
#include <string>
#include <typeindex>

#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/AnalyticsKey.h"
#include "framework/AnalyticsManager.h"
#include "framework/AnalyticsParamKey.h"
#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/UIManager.h"
#include "network/ApiNetworkManager.h"
#include "packets/RequestPackets/PlayerGearGradeDown.h"
#include "packets/RequestPackets/PlayerGearLevelDown.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Text.h"
#include "screens/common/TemplateCopy.h"
#include "screens/merge/MergeRules.h"
#include "screens/merge/UISinglePlayGearLevelDownResult.h"
#include "screens/slots/SinglePlayCurrencySlot.h"
#include "screens/slots/SinglePlayGearSlot.h"
#include "shared/SharedUtilities.h"

namespace tqv {
namespace {

constexpr const char* kGearSlot = "SinglePlayGearSlot";
constexpr const char* kCurrencySlot = "SinglePlayCurrencySlot";
// Horizontal distance between previews: the first sits at x 0, the second at 160, the third at
// 320.
constexpr float kPreviewSpacing = 160;

// Null objects are skipped, so a template may leave out a view or an alert.
void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

const platform::GameObject* Prototype(const char* name) {
    return AssetManager::Instance().GetAsset<platform::GameObject>(AssetKey::TemplateKey, name);
}

}  // namespace

void UISinglePlayGearLevelDownPopup::OnOpen() {
    UIBase::OnOpen();
    // Reset here because the state outlives a close: a popup closed on the grade-down tab opens on
    // the level-down tab again.
    state = State::levelDown;
    pfSinglePlayGearSlot = Prototype(kGearSlot);
    pfSinglePlayCurrencySlot = Prototype(kCurrencySlot);
    LocalizeManager& texts = LocalizeManager::Instance();
    if (levelDownAlertText)
        levelDownAlertText->text = texts.GetText("GearLevelDownAlert");
    if (gradeDownAlertText)
        gradeDownAlertText->text = texts.GetText("GearGradeDownAlert");
}

// Drops the previews but keeps the stored gear and the target slot, which the next Build
// overwrites and reuses.
void UISinglePlayGearLevelDownPopup::OnClose() {
    UIBase::OnClose();
    ClearSlot();
}

void UISinglePlayGearLevelDownPopup::Build(const PlayerGear& gear) {
    ClearSlot();
    // On a tab click, gear refers to this very member, so the assignment is then from the object
    // to itself.
    singlePlayPlayerGear = gear;
    Show(levelDownView, state == State::levelDown);
    Show(gradeDownView, state == State::gradeDown);
    // Both alerts start hidden on each Build; the two early returns below show one again when the
    // gear has nothing to take back.
    Show(levelDownAlert, false);
    Show(gradeDownAlert, false);
    // Made once and then rebuilt for each gear. It is not in materialSlots, so ClearSlot leaves it
    // alone.
    if (!targetSinglePlayGearSlot && targetSlotParent)
        targetSinglePlayGearSlot = InstantiateTemplate<SinglePlayGearSlot>(kGearSlot, targetSlotParent);
    if (targetSinglePlayGearSlot)
        targetSinglePlayGearSlot->Build(gear, nullptr);
    const GearGradeData* grade = gear.GearGradeData();
    const GearTypeData* type = gear.GearTypeData();
    if (!grade || !type) {
        Log::Error("UISinglePlayGearLevelDownPopup: gear " + std::to_string(gear.Id()) +
                   " has no grade or type row");
        return;
    }
    if (state == State::levelDown) {
        // A level 1 gear has no paid levels: the loop in AddCrnResult would run from 1 to below 1
        // and add up nothing. The alert takes the place of the previews.
        if (gear.Level() < 2) {
            Show(levelDownAlert, true);
            return;
        }
        AddGearPreview(*grade, *type);
        AddCrnResult(gear);
        return;
    }
    // The target grade comes from the shared rules, and None means that this grade cannot be taken
    // down. OnClickGradeDown applies the same test, so alert and button agree.
    const GearGradeType down = SharedUtilities::GetDownGradeType(grade->GearGradeType);
    if (down == GearGradeType::None) {
        Show(gradeDownAlert, true);
        return;
    }
    const DataManager& tables = *DataManager::Instance();
    // The row is found by gear type and target grade together. When it is missing the gear preview
    // is left out, but the refund below is still shown.
    if (const GearGradeData* downGrade = tables.GearGrade().GetData(grade->GearTypeDataId, down))
        AddGearPreview(*downGrade, *type);
    else
        Log::Error("UISinglePlayGearLevelDownPopup: no grade row " + std::string(EnumName(down)) +
                   " for gear type " + std::to_string(grade->GearTypeDataId));
    AddCrnResult(gear);
    // Adds up the material of the merge steps already taken: rows whose material grade is the
    // target grade and whose own grade is below the gear's. With rows at grade values 3, 4 and 5
    // that cost 1, 2 and 3, a gear at value 5 gets 1 + 2 = 3; the step at its own grade has not
    // been paid yet.
    std::int64_t jokers = 0;
    for (const GearGradeUpData* step : tables.GearGradeUp().GetDataByMaterialGradeType(down))
        if (step && step->GearGradeType < grade->GearGradeType)
            jokers += step->MaterialCount;
    AddCurrencyPreview(
        SharedUtilities::GetCurrencyTypeGearGradeDown(type->GearPartType, grade->GearGradeType), jokers);
}

void UISinglePlayGearLevelDownPopup::ClearSlot() {
    for (platform::GameObject* slot : materialSlots) {
        // Hidden before it is destroyed, so an old preview is out of sight even if Destroy takes
        // effect later.
        slot->SetActive(false);
        platform::Destroy(slot);
    }
    // Emptying the list also sends the next preview back to index 0 and x 0, and keeps a second
    // call from touching destroyed objects.
    materialSlots.clear();
}

void UISinglePlayGearLevelDownPopup::AddCrnResult(const PlayerGear& gear) {
    const DataManager& tables = *DataManager::Instance();
    std::int64_t gold = 0;
    std::int64_t scrolls = 0;
    // The row of a level holds the cost of leaving it, so the gear's own level is not counted: a
    // gear at level 4 adds up rows 1, 2 and 3. A missing row adds nothing.
    for (int level = 1; level < gear.Level(); ++level) {
        if (const GearLevelData* cost = tables.GearLevel().GetByLevel(level)) {
            gold += cost->GoldCost;
            scrolls += cost->ScrollCount;
        }
    }
    if (gold > 0)
        AddCurrencyPreview(CurrencyType::Gold, gold);
    // Scroll currencies follow the gear parts at a fixed offset: part 1 gives currency value 5,
    // part 3 gives 7 and part 6 gives 10. This depends on the numbering of both enums, so
    // renumbering either one breaks it. Other part values get no scroll preview.
    const int part = static_cast<int>(MergeRules::PartOf(gear));
    if (part >= 1 && part <= 6 && scrolls > 0)
        AddCurrencyPreview(static_cast<CurrencyType>(part + 4), scrolls);
}

void UISinglePlayGearLevelDownPopup::OnClickLevelDownTab() {
    // Set before Build, which reads it to choose the view. Without a gear just the state changes,
    // and the next Build uses it.
    state = State::levelDown;
    if (singlePlayPlayerGear)
        Build(*singlePlayPlayerGear);
}

void UISinglePlayGearLevelDownPopup::OnClickGradeDownTab() {
    state = State::gradeDown;
    if (singlePlayPlayerGear)
        Build(*singlePlayPlayerGear);
}

void UISinglePlayGearLevelDownPopup::OnClickLevelDown() {
    if (!singlePlayPlayerGear)
        return;
    // Tested again here because Build shows an alert for such a gear but does not disable the
    // button. The toast uses the same text key as that alert.
    if (singlePlayPlayerGear->Level() <= 1) {
        MergeRules::Toast("GearLevelDownAlert");
        return;
    }
    // Logged before the request goes out, so the event carries the level from before the change.
    LogGearEvent(AnalyticsKey::GearLevel);
    RequestPackets::PlayerGearLevelDown request;
    request.GearId = singlePlayPlayerGear->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UISinglePlayGearLevelDownPopup::OnClickGradeDown() {
    if (!singlePlayPlayerGear)
        return;
    // Stops the request for a grade without a lower one, the same case in which Build shows the
    // grade-down alert.
    if (SharedUtilities::GetDownGradeType(MergeRules::GradeOf(*singlePlayPlayerGear)) ==
        GearGradeType::None) {
        MergeRules::Toast("GearGradeDownAlert");
        return;
    }
    LogGearEvent(AnalyticsKey::GearGradeDown);
    RequestPackets::PlayerGearGradeDown request;
    request.GearId = singlePlayPlayerGear->Id();
    ApiNetworkManager::Instance().SenderA().Send(std::move(request));
}

void UISinglePlayGearLevelDownPopup::CompleteLevelDown(const std::vector<PlayerCurrencyDataRecord>& crnData,
                                                       const PlayerGearDataRecord& gearData) {
    Close();
    // The result must be opened before it is built, because its OnOpen wipes the lists that Build
    // fills.
    if (auto* result = UIManager::Instance().OpenUI<UISinglePlayGearLevelDownResult>())
        result->Build(crnData, gearData);
}

void UISinglePlayGearLevelDownPopup::AddGearPreview(const GearGradeData& grade, const GearTypeData& type) {
    if (!pfSinglePlayGearSlot || !materialContainer) {
        Log::Error("UISinglePlayGearLevelDownPopup: no gear slot template");
        return;
    }
    platform::GameObject* object = platform::Instantiate(*pfSinglePlayGearSlot, materialContainer);
    auto* slot = object ? object->GetComponent<SinglePlayGearSlot>() : nullptr;
    if (!slot)
        return;
    object->SetName(std::string(kGearSlot) + "_" + std::to_string(materialSlots.size()));
    // Name and place both come from the list size before push_back, so the object must be added
    // last. With one preview present, the next is named with _1 and placed at x 160.
    object->transform().SetLocalPosition({materialSlots.size() * kPreviewSpacing, 0, 0});
    slot->Build(grade, type, 1, nullptr);
    materialSlots.push_back(object);
}

// Works like AddGearPreview and continues the same index, so currencies line up to the right of
// the gear. A missing currency row is logged and skips just this preview.
void UISinglePlayGearLevelDownPopup::AddCurrencyPreview(CurrencyType type, std::int64_t amount) {
    const CurrencyData* row = DataManager::Instance()->Currency().GetByCurrencyType(type);
    if (!row || !pfSinglePlayCurrencySlot || !materialContainer) {
        Log::Error("UISinglePlayGearLevelDownPopup: no currency row or slot template for " +
                   std::string(EnumName(type)));
        return;
    }
    platform::GameObject* object = platform::Instantiate(*pfSinglePlayCurrencySlot, materialContainer);
    auto* slot = object ? object->GetComponent<SinglePlayCurrencySlot>() : nullptr;
    if (!slot)
        return;
    object->SetName(std::string(kCurrencySlot) + "_" + std::to_string(materialSlots.size()));
    object->transform().SetLocalPosition({materialSlots.size() * kPreviewSpacing, 0, 0});
    slot->Build(*row, amount);
    materialSlots.push_back(object);
}

// The parameters of the gear detail popup's level event, as a level-down.
void UISinglePlayGearLevelDownPopup::LogGearEvent(const char* eventName) const {
    // Needs a stored gear: both click handlers return early without one before they come here.
    const PlayerGear& gear = *singlePlayPlayerGear;
    std::vector<AnalyticsParameter> parameters;
    parameters.emplace_back(typeid(std::string), AnalyticsParamKey::GearGradeId,
                            std::to_string(gear.DataId()));
    parameters.emplace_back(typeid(std::string), AnalyticsParamKey::GearTypeId,
                            std::to_string(MergeRules::TypeIdOf(gear)));
    parameters.emplace_back(typeid(int), AnalyticsParamKey::GearLevel, static_cast<int>(gear.Level()));
    // Sent as 1 for a grade-down as well, so the event name is what tells the two actions apart.
    parameters.emplace_back(typeid(int), AnalyticsParamKey::GearLevelDown, 1);
    parameters.emplace_back(typeid(int), AnalyticsParamKey::GearLevelupOnce, 0);
    MergeRules::AddPlayerParameters(parameters);
    AnalyticsManager::Instance().LogEvent(eventName, parameters);
}

}  // namespace tqv
