/*
 * Fills the cube palette from the cube table and passes the chosen key to the editor. Building
 * runs in a fixed order: the manager is stored, the panel is shown, hidden slots are created in
 * curCubeSlots, and the refresh then binds sorted records to the leading slots and selects the
 * first. A selection comes back through the listener given to each bound slot, which clears the
 * frames and calls SetNextCube.
 */
#include "sandbox/editor/CubeSlotController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Templates.h"
#include "sandbox/editor/CubeSlot.h"
#include "sandbox/editor/SandboxManager.h"

namespace tqv {
namespace {

// Slots per row of the palette.
constexpr int kColumns = 7;

// Without a data manager the list is empty. Equal ids keep their table order because the sort is
// stable.
std::vector<const Entity::CubeData*> CubeRecordsById() {
    std::vector<const Entity::CubeData*> records;
    if (const DataManager* data = DataManager::Instance())
        for (const Entity::CubeData& row : data->Cube().All())
            records.push_back(&row);
    std::stable_sort(records.begin(), records.end(),
                     [](const Entity::CubeData* a, const Entity::CubeData* b) { return a->Id < b->Id; });
    return records;
}

}  // namespace

void CubeSlotController::Build(SandboxManager* manager) {
    sbManager = manager;
    ShowSlotUI();
    // With slotCnt 8, five records still make eight slots, while twelve records make twelve.
    MakeEmptySlots(std::max(slotCnt, static_cast<int>(CubeRecordsById().size())));
    RefreshSlots();
}

void CubeSlotController::ShowSlotUI() {
    if (activeSlotUI)
        return;
    activeSlotUI = true;
    gameObject().SetActive(true);
}

void CubeSlotController::HideSlotUI() {
    if (!activeSlotUI)
        return;
    activeSlotUI = false;
    gameObject().SetActive(false);
}

void CubeSlotController::MakeEmptySlots(int count) {
    auto* slotTemplate = AssetManager::Instance().GetAsset<platform::GameObject>("Prefab", "CubeSlot");
    if (!slotTemplate || !slotContainer)
        return;
    for (int i = 0; i < count; ++i) {
        platform::GameObject* slot = platform::Instantiate(*slotTemplate, slotContainer);
        auto* cubeSlot = slot ? slot->GetComponent<CubeSlot>() : nullptr;
        if (!cubeSlot) {
            Log::Error("CubeSlot template has no CubeSlot component");
            return;
        }
        // Slots stay hidden until RefreshSlots gives them a record.
        slot->SetActive(false);
        // Rows of kColumns centred on the container, filling upward.
        if (auto* rect = slot->GetComponent<platform::RectTransform>()) {
            // For eight slots, i = 0 gives column -3, i = 6 gives 3, and i = 7 starts the next row
            // at -3. Three slots use columns -1, 0 and 1.
            const int columns = std::min(count, kColumns);
            const float column = static_cast<float>(i % kColumns) - (columns - 1) * 0.5f;
            rect->SetAnchoredPosition(
                {column * rect->sizeDelta.x, static_cast<float>(i / kColumns) * rect->sizeDelta.y});
        }
        curCubeSlots.push_back(cubeSlot);
    }
}

void CubeSlotController::RefreshSlots() {
    for (CubeSlot* slot : curCubeSlots) {
        slot->DeselectSlot();
        slot->gameObject().SetActive(false);
    }
    const std::vector<const Entity::CubeData*> records = CubeRecordsById();
    const std::size_t count = std::min(records.size(), curCubeSlots.size());
    for (std::size_t i = 0; i < count; ++i) {
        CubeSlot* slot = curCubeSlots[i];
        slot->gameObject().SetActive(true);
        slot->Build(static_cast<int>(i), records[i]->ImagePath);
        slot->RegisterSelectListener(records[i]->CubeKey,
                                     [this](const std::string& key) { OnSelectSlot(key); });
    }
    // Selecting comes after the loop because the slot needs its listener by then; an empty table
    // selects nothing.
    if (count > 0)
        curCubeSlots.front()->SelectSlot();
}

void CubeSlotController::OnSelectSlot(const std::string& cubeKey) {
    for (CubeSlot* slot : curCubeSlots)
        slot->DeselectSlot();
    if (sbManager)
        sbManager->SetNextCube(cubeKey);
}

}  // namespace tqv
