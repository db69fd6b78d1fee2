#pragma once
// The announcement of a buddy just obtained: grade, name and its figure. Closing it starts the
// lobby's next tutorial while the buddy-equip tutorial is not done.
#include "account/links/IBuddyGetPopup.h"
#include "framework/UIBase.h"

namespace platform {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace tqv {

class UIBuddyGetPopup : public UIBase, public IBuddyGetPopup {
public:
    // Set in the template.
    platform::Image* imageGrade = nullptr;
    platform::SkeletonAnimation* skeletonGraphic = nullptr;
    platform::Text* textName = nullptr;
    platform::Text* textGrade = nullptr;

    // IBuddyGetPopup; an id the table lacks is logged and leaves the popup as it was.
    void Build(int buddyDataId) override;

    void OnClickClose() { Close(); }
    void OnClose() override;

    void OnCreated() override {}
    void OnDestroyed() override {}
};

}  // namespace tqv
