#pragma once
// One entry of the patrol-gold shop: gold in multiples of the patrol's gold per hour, bought with
// game currency, or the day's free entry (free, then by advert, then sold out).
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace tqv {

struct GameShopData;

class UIGoldProductSlot : public platform::Component {
public:
    // Set in the template.
    platform::Text* textProductName = nullptr;
    platform::Image* imageProduct = nullptr;
    platform::Image* imagePriceCrn = nullptr;
    platform::Text* textPrice = nullptr;
    platform::GameObject* adCover = nullptr;
    platform::GameObject* disableCover = nullptr;
    platform::GameObject* redDot = nullptr;

    const GameShopData* gameShopData = nullptr;

    void Build(const GameShopData& data);
    void OnClickSlot();
    void BuyProduct();
    void LogEvent(int productId, int isFree, int showAds);

private:
    bool IsFreeEntry() const;
};

}  // namespace tqv
