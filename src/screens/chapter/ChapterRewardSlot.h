#pragma once
// One goal of the chapter first-clear goal row: its short text and chapter, with a cover while it
// is not reached.
#include <string>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace tqv {

class ChapterRewardSlot : public platform::Component {
public:
    // Set in the template.
    platform::Text* textAchieve = nullptr;
    platform::Text* textChapter = nullptr;
    platform::GameObject* root = nullptr;
    platform::GameObject* disableSlot = nullptr;

    // A chapter without a row hides the goal.
    void Build(int chapter, const std::string& achieve, bool disable);
};

}  // namespace tqv
