/*
 * Presents a pull's results in two stages that share one results list. In the chest stage slotIdx
 * is the next result to reveal, and a single reused slot shows it. In the grid stage makeSlotIdx
 * walks the same list from the start while Update adds a new slot at each step. Build supplies the
 * list, OnOpen resets the stage, and gridStarted_ marks the one-way move from chest to grid until
 * the next opening.
 */
#include "screens/shop/UISinglePlayGachaResultPopup.h"

#include <string>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayLobby.h"
#include "account/links/IUIRewardMoveAction.h"
#include "data/DataManager.h"
#include "data/EnumInfo.h"
#include "data/TutorialType.h"
#include "framework/LocalizeManager.h"
#include "framework/Log.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "screens/common/TemplateCopy.h"
#include "screens/slots/SinglePlayGachaResultSlot.h"

namespace tqv {
namespace {

void ShowObject(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void ShowLabel(platform::Text* label, bool on) {
    if (label)
        label->gameObject().SetActive(on);
}

}  // namespace

// Resets the view only: results and slotIdx belong to Build, so opening leaves them as they are.
void UISinglePlayGachaResultPopup::OnOpen() {
    UIBase::OnOpen();
    ClearGrid();
    curMakeDelay = 0;
    IsMakeStart = false;
    gridStarted_ = false;
    ShowObject(chest, true);
    ShowObject(resultView10, false);
    if (animChest)
        animChest->Play(kChestOpenState);
}

// Shows the first result at once, so slotIdx starts at 1. With three results, two taps reveal
// results[1] and results[2], leaving slotIdx at 3, and the third tap starts the grid.
void UISinglePlayGachaResultPopup::Build(const std::vector<ValuableDropResultDataRecord>& records) {
    results = records;
    ShowObject(btnSkip10, results.size() > 1);
    if (results.empty()) {
        Log::Error("UISinglePlayGachaResultPopup: a pull without results");
        ShowObject(goResult, false);
        slotIdx = 0;
        return;
    }
    ShowObject(goResult, true);
    slotIdx = 1;
    SetSlot(results[0]);
}

bool UISinglePlayGachaResultPopup::Show(SinglePlayGachaResultSlot& slot,
                                        const ValuableDropResultDataRecord& record) {
    const DataManager* tables = DataManager::Instance();
    if (!tables)
        return false;
    switch (record.DataType) {
        case DataType::Gear: {
            const GearGradeData* grade = tables->GearGrade().GetByDataId(record.DataId);
            // The record names a grade row, and that row names the type. A missing grade leaves
            // type null too, so the single check below covers both lookups.
            const GearTypeData* type =
                grade ? tables->GearType().GetByDataId(grade->GearTypeDataId) : nullptr;
            if (!type) {
                Log::Error("UISinglePlayGachaResultPopup: no gear rows for grade", record.DataId);
                return false;
            }
            ShowLabel(textGrade, true);
            ShowLabel(textName, true);
            LocalizeManager& texts = LocalizeManager::Instance();
            if (textGrade)
                textGrade->text =
                    texts.GetText("GearGrade_" + std::string(EnumName(grade->GearGradeType)) + "_Name");
            if (textName)
                textName->text = texts.GetText(type->DisplayName);
            slot.Build(*grade, *type);
            return true;
        }
        case DataType::Currency: {
            const CurrencyData* currency = tables->Currency().GetByDataId(record.DataId);
            if (!currency) {
                Log::Error("UISinglePlayGachaResultPopup: no currency row", record.DataId);
                return false;
            }
            slot.Build(*currency, record.RewardCount);
            ShowLabel(textGrade, false);
            ShowLabel(textName, true);
            return true;
        }
        default:
            return false;
    }
}

// Creates the chest's slot on first use and refills it for later results, unlike MakeSlot, which
// adds one for each result.
void UISinglePlayGachaResultPopup::SetSlot(const ValuableDropResultDataRecord& record) {
    if (!chestSlot_)
        chestSlot_ = platform::Handle<SinglePlayGachaResultSlot>(
            InstantiateTemplate<SinglePlayGachaResultSlot>(kResultSlotTemplate, resultGrid));
    if (SinglePlayGachaResultSlot* slot = chestSlot_.Get())
        Show(*slot, record);
}

void UISinglePlayGachaResultPopup::MakeSlot(const ValuableDropResultDataRecord& record) {
    auto* slot = InstantiateTemplate<SinglePlayGachaResultSlot>(kResultSlotTemplate, resultGrid10);
    if (!slot)
        return;
    slot->gameObject().SetName(std::string(kResultSlotTemplate) + "_" + std::to_string(slots_.size()));
    // Recorded before it is filled, so ClearGrid removes the slot even when Show finds no rows for
    // it.
    slots_.emplace_back(&slot->gameObject());
    Show(*slot, record);
}

void UISinglePlayGachaResultPopup::OnClickNext() {
    if (results.size() <= 1) {
        Close();
        return;
    }
    if (gridStarted_)
        return;
    if (slotIdx < static_cast<int>(results.size())) {
        SetSlot(results[slotIdx]);
        ++slotIdx;
        if (animChest)
            animChest->Play(kChestResultState, 0, 0);
        return;
    }
    StartGrid();
}

void UISinglePlayGachaResultPopup::OnClickSkip10() {
    if (gridStarted_)
        return;
    // Moving slotIdx to the end makes OnClickNext skip the remaining reveals and go straight to
    // the grid.
    slotIdx = static_cast<int>(results.size());
    OnClickNext();
}

void UISinglePlayGachaResultPopup::StartGrid() {
    gridStarted_ = true;
    ShowObject(chest, false);
    ShowObject(resultView10, true);
    makeSlotIdx = 0;
    curMakeDelay = 0;
    IsMakeStart = true;
}

// Adds at most one slot per frame, because the delay restarts from 0 instead of carrying the
// excess over. The first slot waits a full delay too. With ten results and a makeDelay of 0.1,
// slots appear from about 0.1 to 1.0 seconds, and one more delay passes before IsMakeStart drops.
void UISinglePlayGachaResultPopup::Update() {
    if (!IsMakeStart)
        return;
    curMakeDelay += platform::Time::DeltaTime();
    if (curMakeDelay < makeDelay)
        return;
    if (makeSlotIdx < static_cast<int>(results.size())) {
        curMakeDelay = 0;
        MakeSlot(results[makeSlotIdx++]);
    } else {
        IsMakeStart = false;
    }
}

// The handles let slots that are already gone be skipped; the list is emptied either way, so slot
// names count from 0 again.
void UISinglePlayGachaResultPopup::ClearGrid() {
    for (const auto& slot : slots_)
        if (platform::GameObject* object = slot.Get())
            platform::Destroy(object);
    slots_.clear();
}

void UISinglePlayGachaResultPopup::OnClose() {
    UIBase::OnClose();
    ClearGrid();
    IsMakeStart = false;
    if (!results.empty()) {
        if (auto* fly = ScreenLinks::Get<IUIRewardMoveAction>()) {
            // The rewards are handed over before the screen opens, so it has them when it starts.
            fly->AddReward(results);
            ScreenLinks::Open<IUIRewardMoveAction>();
        }
    }
    if (MyPlayer::IsReady() && !MyPlayer::Instance().PlayerFlag()->CheckTutorial(TutorialType::Gear)) {
        if (auto* lobby = ScreenLinks::Get<ISinglePlayLobby>())
            lobby->StartTutorial();
    }
}

}  // namespace tqv
