#pragma once
// One entry of the daily shop: the free-diamond offer (free once a day, then for rewarded adverts
// with a cool-down, then sold out) or a product of the day bought with game currency.
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

struct DailyShopData;
class PlayerDailyShop;
class SinglePlayCurrencySlot;
class SinglePlayGearSlot;

class UIDailyProductSlot : public platform::Component {
public:
    enum class SlotType { FreeDia = 0, Product = 1 };

    // Set in the template.
    platform::Text* textProductName = nullptr;
    SinglePlayCurrencySlot* singlePlayCurrencySlot = nullptr;
    SinglePlayGearSlot* singlePlayGearSlot = nullptr;
    platform::Image* imagePriceCrn = nullptr;
    platform::Text* textPrice = nullptr;
    platform::GameObject* discountCover = nullptr;
    platform::Text* textDiscount = nullptr;
    platform::Text* textFreediaCooltime = nullptr;
    platform::GameObject* adCover = nullptr;
    platform::GameObject* disableCover = nullptr;
    platform::GameObject* redDot = nullptr;

    SlotType slotType = SlotType::Product;
    const DailyShopData* dailyShopData = nullptr;

    void Build(const DailyShopData& data);
    void BuildFreeDia(const PlayerDailyShop& playerDailyShop);
    // The cool-down left, or the count-down hidden once it has passed.
    void SetTextTime();
    void OnClickSlot();
    void BuyProduct();
    void OnClickGearSlot(SinglePlayGearSlot& gearSlot);
    void LogEvent(int productId, int isFree, int showAds);

    void Update() override;

private:
    void ClaimFreeDiaByAds();
};

}  // namespace tqv
