#pragma once
// Shows a marker depending on whether the object has active children: by default an "empty list"
// notice that shows while there is none.
#include "platform/Component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace tqv {

class UIGridChildChecker : public platform::Component {
public:
    // Set in the template.
    platform::GameObject* goActive = nullptr;
    bool CheckOnUpdate = true;
    bool isEmptyCheck = true;

    void Check();
    void Update() override;
};

}  // namespace tqv
