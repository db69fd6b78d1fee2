#pragma once
// The attendance rewards: answered from the spec's login days and the reward flags, nothing held.
#include "account/MyPlayerComponent.h"

namespace tqv {

class MyPlayerAttendanceComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;
};

}  // namespace tqv
