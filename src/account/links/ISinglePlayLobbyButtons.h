#pragma once
// The lobby's page bar: main, shop, gear and evolve.
namespace tqv {

class ISinglePlayLobbyButtons {
public:
    enum class Page { None = 0, Main = 1, Shop = 2, Gear = 3, Evolve = 4 };

    virtual ~ISinglePlayLobbyButtons() = default;
    // The red dots of the shop, gear and evolve pages, in that order.
    virtual void RefreshRedDot() = 0;
    // Highlights the page's button; the current page changes nothing.
    virtual void SetPageState(Page page) = 0;
    // The pointer on the evolve button before the first evolve step.
    virtual void CheckFirstEvolveIndicator() = 0;
};

}  // namespace tqv
