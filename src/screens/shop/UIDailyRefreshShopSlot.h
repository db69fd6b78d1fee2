#pragma once
// One product of the daily refresh shop. The shop sends nothing for it yet, so building and
// clicking it do nothing; its fields are what such an entry shows.
#include <vector>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayCurrencySlot;

class UIDailyRefreshShopSlot : public platform::Component {
public:
    // Set in the template.
    std::vector<SinglePlayCurrencySlot*> singlePlayCurrencySlots;
    platform::GameObject* iconAds = nullptr;
    platform::Text* textPrice = nullptr;
    platform::Text* textValue = nullptr;

    void Build() {}
    void OnClickSlot() {}
};

}  // namespace tqv
