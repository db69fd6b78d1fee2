#pragma once
// The shop page: gacha, daily shop and patrol-gold shop blocks, each redrawn from the account.
namespace tqv {

class ISinglePlayShopPage {
public:
    virtual ~ISinglePlayShopPage() = default;
    // The gacha block.
    virtual void RefreshGacha() = 0;
    // The daily shop block.
    virtual void RefreshDaily() = 0;
    // The patrol-gold shop block.
    virtual void RefreshGold() = 0;
};

}  // namespace tqv
