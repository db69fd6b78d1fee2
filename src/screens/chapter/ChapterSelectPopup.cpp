/*
 * Runs the chapter carousel as a two-state machine stepped once per Update. Idle coasts or snaps
 * the pictures and watches for a drag; Scroll follows the pointer until release or until an end
 * chapter blocks it. The two share prevDiffTouchPos, the speed left over from a release or a tap,
 * which Idle wears down. Differences are taken as old x minus new x, so a positive one means a
 * move to the left, toward higher chapters.
 */
#include "screens/chapter/ChapterSelectPopup.h"

#include <algorithm>
#include <cmath>

#include "account/MyPlayer.h"
#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayLobby.h"
#include "data/DataManager.h"
#include "framework/LocalizeManager.h"
#include "framework/MyPlayerPrefs.h"
#include "framework/PlayerPrefsKey.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "screens/chapter/ChapterSelectSlot.h"

namespace tqv {
namespace {

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

platform::Vector3 Pointer() {
    const platform::Vector2 position = platform::Input::MousePosition();
    return {position.x, position.y, 0};
}

}  // namespace

void ChapterSelectPopup::OnOpen() {
    UIBase::OnOpen();
    popupState = PopupState::Idle;
    prevDiffTouchPos = 0;
    maxChapter = 0;
    if (const DataManager* tables = DataManager::Instance())
        for (const ChapterData& row : tables->Chapter().All())
            maxChapter = std::max(maxChapter, row.Chapter);
    curChapter = MyPlayerPrefs::GetInt(PlayerPrefsKey::SelectChapterKey, 1);
    // Slots 0, 1 and 2 get the indexes -1, 0 and 1. With chapter 5 stored, they show chapters 4, 5
    // and 6.
    for (std::size_t i = 0; i < chapterSelectSlots.size(); ++i)
        if (chapterSelectSlots[i])
            chapterSelectSlots[i]->Build(this, curChapter + static_cast<int>(i) - 1, static_cast<int>(i) - 1);
    ShowChapterInfo();
}

void ChapterSelectPopup::ShowChapterInfo() {
    const DataManager* tables = DataManager::Instance();
    const ChapterData* data = tables ? tables->Chapter().GetByChapter(curChapter) : nullptr;
    if (!data)
        return;
    LocalizeManager& texts = LocalizeManager::Instance();
    if (textChapterName)
        textChapterName->text = texts.GetText(data->DisplayName, curChapter);
    if (textChapterDesc)
        textChapterDesc->text = texts.GetText(data->DisplayDescription);
    const bool playable = MyPlayer::Instance().ClearField()->IsPlayable(curChapter);
    Show(btnSelect, playable);
    Show(unlockInfo, !playable);
    Show(infos, true);
}

bool ChapterSelectPopup::Blocked(float diff) const {
    return (diff < 0 && curChapter < 2) || (diff > 0 && curChapter >= maxChapter);
}

void ChapterSelectPopup::MoveSlots(float delta) {
    for (ChapterSelectSlot* slot : chapterSelectSlots)
        if (slot)
            slot->MovePos(delta);
}

void ChapterSelectPopup::Update() {
    if (popupState == PopupState::Idle)
        UpdateIdle();
    else
        UpdateScroll();
}

void ChapterSelectPopup::UpdateIdle() {
    // Each frame moves the slots by the remaining speed and then cuts it by scrollDrag. With the
    // default values, 50 runs 50, 40, 32, 25.6 and so on, until it falls below 10 and the slots
    // snap into place.
    if (std::abs(prevDiffTouchPos) >= minTouchDiffForScrollStop) {
        if (Blocked(prevDiffTouchPos)) {
            prevDiffTouchPos = 0;
            return;
        }
        MoveSlots(-scrollSpeed * prevDiffTouchPos);
        prevDiffTouchPos += (0 - prevDiffTouchPos) * scrollDrag;
    } else {
        // The slot that ends up with index 0 decides the current chapter. ShowChapterInfo then
        // brings back the texts that a drag had hidden.
        for (ChapterSelectSlot* slot : chapterSelectSlots) {
            if (!slot)
                continue;
            slot->SetSlotInitPos();
            if (slot->SlotIdx() == 0)
                curChapter = slot->Chapter();
        }
        ShowChapterInfo();
    }
    if (platform::Input::GetMouseButtonDown(0)) {
        firstTouchPos = Pointer();
        prevTouchPos = firstTouchPos;
    }
    if (platform::Input::GetMouseButton(0)) {
        // prevTouchPos stays at the press point while idle, so this is the whole distance since
        // the press. Pressed at 400, the pointer starts a scroll at 300 but not at 320, with the
        // default threshold of 100.
        const float dx = prevTouchPos.x - Pointer().x;
        if (!Blocked(dx) && std::abs(dx) >= minTouchDiffForScroll) {
            popupState = PopupState::Scroll;
            Show(infos, false);
        }
    }
}

void ChapterSelectPopup::UpdateScroll() {
    const platform::Vector3 pointer = Pointer();
    // Judged by the whole drag since the press, not by the last frame. A blocked drag ends with no
    // speed, so nothing coasts past the end.
    if (Blocked(firstTouchPos.x - pointer.x)) {
        popupState = PopupState::Idle;
        prevDiffTouchPos = 0;
        return;
    }
    // Saved before prevTouchPos is overwritten, as both the release and the move below need the
    // last frame's distance. Going from 400 to 380 gives 20: on release it becomes the coasting
    // speed, otherwise the slots move by -20 times scrollSpeed.
    const float previous = prevTouchPos.x;
    prevTouchPos = pointer;
    if (platform::Input::GetMouseButtonUp(0)) {
        popupState = PopupState::Idle;
        prevDiffTouchPos = previous - pointer.x;
        return;
    }
    MoveSlots(-(previous - pointer.x) * scrollSpeed);
}

void ChapterSelectPopup::ModifySlotIdx(bool isLeft) {
    for (ChapterSelectSlot* slot : chapterSelectSlots) {
        if (!slot)
            continue;
        // The indexes form a ring of -1, 0 and 1. Toward the left, 1 becomes 0, 0 becomes -1, and
        // -1 becomes -2, which wraps to 1.
        int index = slot->SlotIdx() + (isLeft ? -1 : 1);
        if (index == -2)
            index = 1;
        else if (index == 2)
            index = -1;
        slot->SetSlotIdx(index);
        if (index == 0)
            curChapter = slot->Chapter();
    }
}

void ChapterSelectPopup::OnClickSelect() {
    // Stored before the lobby refreshes, so a refresh that reads the key finds the new chapter.
    // With no lobby open, the choice is just stored.
    MyPlayerPrefs::SetInt(PlayerPrefsKey::SelectChapterKey, curChapter);
    if (ISinglePlayLobby* lobby = ScreenLinks::IfOpen<ISinglePlayLobby>())
        lobby->RefreshChapter();
    Close();
}

void ChapterSelectPopup::OnClickClose() {
    Close();
}

void ChapterSelectPopup::ClickSlotCallback(platform::Vector3 pos) {
    // A tap reuses the coasting: UpdateIdle picks this up as a starting speed, drops it if it
    // points past an end chapter, and ignores it below minTouchDiffForScrollStop.
    prevDiffTouchPos = pos.x * clickScrollRate;
}

}  // namespace tqv
