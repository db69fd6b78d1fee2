#pragma once
// One picture of the chapter carousel. Three of them sit left, centre and right; a picture pushed
// past the far edge wraps round to the other side and shows the chapter three further on.
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace tqv {

class ChapterSelectPopup;

class ChapterSelectSlot : public platform::Component {
public:
    // Set in the template.
    platform::GameObject* root = nullptr;
    platform::Image* imageChapter = nullptr;
    platform::GameObject* disable = nullptr;
    ChapterSelectPopup* chapterSelectPopup = nullptr;
    int chapter = 0;
    float scrollArea = 500;
    float scrollAreaOfs = 200;
    float initSlotScale = 1.3f;
    float limitScrollArea = 700;

    // slotIdx: -1 left, 0 centre, 1 right.
    void Build(ChapterSelectPopup* popup, int chapterNumber, int slotIdx);
    void SetSlotInitPos();
    void MovePos(float delta);
    void RefreshChapterData();
    void OnClickSlot();

    int Chapter() const { return chapter; }
    int SlotIdx() const { return slotIdx_; }
    void SetSlotIdx(int slotIdx) { slotIdx_ = slotIdx; }

private:
    void SetLocalX(float x, float scale);

    int slotIdx_ = 0;
};

}  // namespace tqv
