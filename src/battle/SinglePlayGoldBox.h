#pragma once
// A breakable gold box on the field; breaking it drops gold that grows with the box's age.
#include "platform/Component.h"

namespace tqv {

class PlayManager;

class SinglePlayGoldBox : public platform::Component {
public:
    // Leaves the play manager's list and goes back to the pool "SinglePlayGoldBox".
    void Remove();
    void AttackBy() { Remove(); }

    PlayManager* playManager = nullptr;
};

}  // namespace tqv
