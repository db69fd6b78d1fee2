#pragma once
// The chapter carousel: three pictures, the centre one the current chapter with its name,
// description and a select button (or an unlock hint when it is not playable yet). A drag moves
// the pictures with the pointer; on release they coast, slowing each frame, and snap into place
// once slow. Chapter 1 cannot be passed to the right, the last chapter not to the left. Selecting
// stores the chapter for the lobby and the next run.
#include <vector>

#include "account/links/IChapterSelectPopup.h"
#include "framework/UIBase.h"
#include "platform/Math.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace tqv {

class ChapterSelectSlot;

class ChapterSelectPopup : public UIBase, public IChapterSelectPopup {
public:
    enum class PopupState { Idle = 0, Scroll = 1 };

    // Set in the template.
    PopupState popupState = PopupState::Idle;
    platform::GameObject* infos = nullptr;
    platform::Text* textChapterName = nullptr;
    platform::Text* textChapterDesc = nullptr;
    platform::GameObject* btnSelect = nullptr;
    platform::GameObject* unlockInfo = nullptr;
    std::vector<ChapterSelectSlot*> chapterSelectSlots;
    platform::Vector3 firstTouchPos{};
    platform::Vector3 prevTouchPos{};
    float prevDiffTouchPos = 0;
    int curChapter = 1;
    int maxChapter = 0;
    float scrollSpeed = 1;
    float scrollDrag = 0.2f;
    float minTouchDiffForScrollStop = 10;
    float minTouchDiffForScroll = 100;
    float clickScrollRate = 1;

    // The name, description and select button (or unlock hint) of the chapter at the centre.
    void ShowChapterInfo();

    // Renumbers the slots after one wrapped: toward the left (isLeft) or the right.
    void ModifySlotIdx(bool isLeft);
    void OnClickSelect();
    void OnClickClose();
    void ClickSlotCallback(platform::Vector3 pos);

    void OnOpen() override;
    void OnCreated() override {}
    void OnDestroyed() override {}
    void Update() override;

private:
    void UpdateIdle();
    void UpdateScroll();
    void MoveSlots(float delta);
    // A move of that sign would pass the first or the last chapter.
    bool Blocked(float diff) const;
};

}  // namespace tqv
