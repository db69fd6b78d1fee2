/*
 * Places one carousel picture by its slot index, shifts it by a given delta and wraps it to the
 * other side once it passes the limit. Build has to run first, since it derives the wrap limit,
 * the start position and the shown data. A wrap changes the chapter number before the data is
 * looked up again, so the picture follows the new number.
 */
#include "screens/chapter/ChapterSelectSlot.h"

#include "account/MyPlayer.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "screens/chapter/ChapterSelectPopup.h"

namespace tqv {

void ChapterSelectSlot::Build(ChapterSelectPopup* popup, int chapterNumber, int slotIdx) {
    chapterSelectPopup = popup;
    chapter = chapterNumber;
    slotIdx_ = slotIdx;
    limitScrollArea = scrollArea + scrollAreaOfs;
    SetSlotInitPos();
    RefreshChapterData();
}

void ChapterSelectSlot::SetLocalX(float x, float scale) {
    const platform::Vector3 position = transform().LocalPosition();
    transform().SetLocalPosition({x, position.y, position.z});
    transform().SetLocalScale({scale, scale, scale});
}

void ChapterSelectSlot::SetSlotInitPos() {
    const float x = transform().LocalPosition().x;
    switch (slotIdx_) {
        case 1:
            SetLocalX(scrollArea, 1);
            break;
        case -1:
            SetLocalX(-scrollArea, 1);
            break;
        case 0:
            SetLocalX(0, initSlotScale);
            break;
        // Any other index keeps the current x and takes the plain scale.
        default:
            SetLocalX(x, 1);
            break;
    }
}

void ChapterSelectSlot::MovePos(float delta) {
    float x = transform().LocalPosition().x + delta;
    // With the defaults the limit is 500 + 200 = 700: a right picture at 500 moved by 210 reaches
    // 710, wraps to -790 and shows a chapter 3 lower.
    if (slotIdx_ == 1 && x >= limitScrollArea) {
        chapter -= 3;
        if (chapterSelectPopup)
            chapterSelectPopup->ModifySlotIdx(false);
        RefreshChapterData();
        x -= 3 * scrollArea;
    } else if (slotIdx_ == -1 && x <= -limitScrollArea) {
        chapter += 3;
        if (chapterSelectPopup)
            chapterSelectPopup->ModifySlotIdx(true);
        RefreshChapterData();
        x += 3 * scrollArea;
    }
    // Every move sets scale 1, so the enlarged centre of SetSlotInitPos lasts until the first
    // move.
    SetLocalX(x, 1);
}

void ChapterSelectSlot::RefreshChapterData() {
    const DataManager* tables = DataManager::Instance();
    const ChapterData* data = tables ? tables->Chapter().GetByChapter(chapter) : nullptr;
    if (root)
        root->SetActive(data != nullptr);
    // A chapter without a row hides root and leaves the sprite and the cover as they were.
    if (!data)
        return;
    if (imageChapter)
        imageChapter->spriteName = data->IconImage;
    if (disable)
        disable->SetActive(!MyPlayer::Instance().ClearField()->IsPlayable(chapter));
}

void ChapterSelectSlot::OnClickSlot() {
    if (chapterSelectPopup)
        chapterSelectPopup->ClickSlotCallback(transform().LocalPosition());
}

}  // namespace tqv
