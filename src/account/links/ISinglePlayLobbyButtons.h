#pragma once
// The lobby's page bar.
namespace tqv {

class ISinglePlayLobbyButtons {
public:
    enum class Page { None = 0, Main = 1, Shop = 2, Gear = 3, Evolve = 4 };

    virtual ~ISinglePlayLobbyButtons() = default;
    // The red dots of the shop, gear and evolve pages, in that order.
    virtual void RefreshRedDot() = 0;
    // Highlights the button of the page; nothing when it is the current one.
    virtual void SetPageState(Page page) = 0;
};

}  // namespace tqv
