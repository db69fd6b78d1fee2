/*
 * Shows the outcome of a merge, either as one gear with its old and new figures (BuildOne) or as a
 * row of gears that Update adds one at a time (BuildAll). Both builders must run after OnOpen,
 * which clears the queue they fill. They also keep the currency amounts passed in, and OnClose
 * compares these with the account to list in a second popup what has grown. Slots come from a pool
 * and are tracked so that closing can return them.
 */
#include "screens/merge/UISinglePlayGearGradeUpResultPopup.h"

#include <string>

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "framework/AssetKey.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "screens/merge/MergeRules.h"
#include "screens/merge/UISinglePlayGearLevelDownResult.h"
#include "screens/slots/SinglePlayGearSlot.h"

namespace tqv {
namespace {

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->text = text;
}

// Looks the gear up afresh by id and logs a miss; callers skip the gear when it is null.
const PlayerGear* OwnedGear(std::int64_t id) {
    const PlayerGear* gear = MyPlayer::IsReady() ? MyPlayer::Instance().Gear()->GetById(id) : nullptr;
    if (!gear)
        Log::Error("UISinglePlayGearGradeUpResultPopup: the account holds no gear " + std::to_string(id));
    return gear;
}

}  // namespace

void UISinglePlayGearGradeUpResultPopup::OnOpen() {
    UIBase::OnOpen();
    singlePlayGearSlots.clear();
    gearIds.clear();
    isMakeStart = false;
    curMakeDelay = 0;
    slotIdx = 0;
}

void UISinglePlayGearGradeUpResultPopup::OnClose() {
    for (platform::GameObject* slot : singlePlayGearSlots)
        ObjectPoolManager::Instance().Return(kSlotPool, slot);
    singlePlayGearSlots.clear();
    UIBase::OnClose();
    // Runs last, so the follow-up popup opens after this one has finished its own closing.
    OpenResult();
}

void UISinglePlayGearGradeUpResultPopup::Update() {
    if (!isMakeStart)
        return;
    curMakeDelay += platform::Time::DeltaTime();
    if (curMakeDelay < makeDelay)
        return;
    // The timer restarts from zero instead of keeping the excess, so at most one slot is added per
    // frame, even after a long one.
    curMakeDelay = 0;
    // An id the account no longer holds uses up its turn without a slot, and the queue moves on.
    if (slotIdx < gearIds.size())
        if (const PlayerGear* gear = OwnedGear(gearIds[slotIdx]))
            AddSlot(*gear, resultAllSlot);
    // With three ids the index goes to 1, 2 and 3, and reaching 3 stops the timer.
    if (++slotIdx >= gearIds.size())
        isMakeStart = false;
}

void UISinglePlayGearGradeUpResultPopup::BuildOne(std::int64_t singlePlayPlayerGearId,
                                                  const std::vector<PlayerCurrencyDataRecord>& crnData) {
    if (resultOne)
        resultOne->SetActive(true);
    if (resultAll)
        resultAll->SetActive(false);
    // Stored before the early returns below, so the grown currencies are still shown on closing
    // when the gear or its rows are missing.
    oldCrnData = crnData;
    const PlayerGear* gear = OwnedGear(singlePlayPlayerGearId);
    if (!gear)
        return;
    AddSlot(*gear, resultOneSlot);
    const GearGradeData* grade = gear->GearGradeData();
    const GearTypeData* type = gear->GearTypeData();
    if (!grade || !type)
        return;
    LocalizeManager& texts = LocalizeManager::Instance();
    SetText(textName, texts.GetText(type->DisplayName));
    // The gear already has its new grade, so the figures before the merge come from the row one
    // grade lower: grade value 3 is compared with 2. Both stats use the current level.
    const auto previousGrade = EnumFromValue<GearGradeType>(static_cast<int>(grade->GearGradeType) - 1);
    const GearGradeData* previous =
        previousGrade ? DataManager::Instance()->GearGrade().GetData(grade->GearTypeDataId, *previousGrade)
                      : nullptr;
    if (!previous) {
        Log::Error("UISinglePlayGearGradeUpResultPopup: no grade row below gear row " +
                   std::to_string(grade->Id));
        return;
    }
    SetText(textMaxLevel, texts.GetText("GearGradeUpResultMaxLevel", previous->MaxLevel, grade->MaxLevel));
    SetText(textStat, texts.GetText("GearGradeUpResultStat", EnumName(grade->BaseStatType),
                                    MergeRules::StatAt(*previous, gear->Level()),
                                    MergeRules::StatAt(*grade, gear->Level())));
}

void UISinglePlayGearGradeUpResultPopup::BuildAll(const std::vector<std::int64_t>& ids,
                                                  const std::vector<PlayerCurrencyDataRecord>& crnData) {
    if (resultOne)
        resultOne->SetActive(false);
    if (resultAll)
        resultAll->SetActive(true);
    gearIds = ids;
    oldCrnData = crnData;
    slotIdx = 0;
    curMakeDelay = 0;
    // An empty list never starts the timer; otherwise the first slot appears after one full delay.
    isMakeStart = !gearIds.empty();
}

// Only what grew is listed: the jokers a merge spends shrink and are left out.
void UISinglePlayGearGradeUpResultPopup::OpenResult() {
    if (!oldCrnData)
        return;
    std::vector<PlayerCurrencyDataRecord> grown;
    // A stored 5 that is now 8 is listed, while 5 that fell to 2 or stayed 5 is not. The records
    // handed on carry the old amount.
    for (const PlayerCurrencyDataRecord& record : *oldCrnData)
        if (MergeRules::OwnedAmount(record.CurrencyType) > record.Amount)
            grown.push_back(record);
    // Dropped before either exit, so the same amounts cannot be reported again at a later closing.
    oldCrnData.reset();
    if (grown.empty())
        return;
    if (auto* result = UIManager::Instance().OpenUI<UISinglePlayGearLevelDownResult>())
        result->Build(grown, std::nullopt);
}

void UISinglePlayGearGradeUpResultPopup::AddSlot(const PlayerGear& gear, platform::Transform* parent) {
    platform::GameObject* object =
        ObjectPoolManager::Instance().Get(AssetKey::TemplateKey, kSlotPool, parent);
    auto* slot = object ? object->GetComponent<SinglePlayGearSlot>() : nullptr;
    if (!slot) {
        Log::Error("UISinglePlayGearGradeUpResultPopup: no gear slot template");
        return;
    }
    object->SetName(std::string(kSlotPool) + "_" + std::to_string(singlePlayGearSlots.size()));
    // A pooled slot may carry the placement of its last use, so position and scale are reset.
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
    slot->Build(gear, nullptr);
    // Only slots recorded here are returned to the pool by OnClose.
    singlePlayGearSlots.push_back(object);
}

}  // namespace tqv
