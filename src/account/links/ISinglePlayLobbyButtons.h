#pragma once
// The lobby's page bar.
namespace tqv {

class ISinglePlayLobbyButtons {
public:
    virtual ~ISinglePlayLobbyButtons() = default;
    // The red dots of the shop, gear and evolve pages, in that order.
    virtual void RefreshRedDot() = 0;
};

}  // namespace tqv
