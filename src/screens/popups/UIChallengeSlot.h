#pragma once
// One challenge stage; a tap stores it with the challenge mode and starts the battle scene.
#include "platform/Component.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class UIChallengeSlot : public platform::Component {
public:
    static constexpr const char* kTitle = "{0}. 너 따위가 감히 나를 클리어 할 수 있을까?";

    // Set in the template.
    platform::Text* text = nullptr;

    void Build(int stage);
    void OnClickChapter();

    int Chapter() const { return chapter; }

private:
    int chapter = 0;
};

}  // namespace tqv
