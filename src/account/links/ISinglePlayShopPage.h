#pragma once
// The shop page.
namespace tqv {

class ISinglePlayShopPage {
public:
    virtual ~ISinglePlayShopPage() = default;
    virtual void RefreshGacha() = 0;
    virtual void RefreshDaily() = 0;
    virtual void RefreshGold() = 0;
};

}  // namespace tqv
