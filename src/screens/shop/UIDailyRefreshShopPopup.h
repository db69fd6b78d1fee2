#pragma once
// The lobby's daily refresh shop. It receives no data: it opens with its layout's own content and
// an empty days-bought list.
#include <vector>

#include "account/links/IDailyRefreshShopPopup.h"
#include "framework/UIBase.h"

namespace platform {
class GameObject;
class ScrollList;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class UIDailyRefreshShopSlot;

class UIDailyRefreshShopPopup : public UIBase, public IDailyRefreshShopPopup {
public:
    static constexpr const char* kRewardSlotPool = "UITotalBuyDayRewardSlot";
    static constexpr float kRewardSlotHeight = 120;
    static constexpr int kVisibleRewardSlots = 5;

    // Set in the template.
    platform::Text* textRefreshTime = nullptr;
    platform::Text* textTotalBuyDay = nullptr;
    platform::ScrollList* totalBuyDayRewardSlotContainer = nullptr;
    platform::Transform* dailyRefreshShopSlotContainer = nullptr;
    std::vector<UIDailyRefreshShopSlot*> dailyRefreshShopSlots;

    // The list's object source: a pooled reward slot at scale 1.
    platform::GameObject* GetObject(platform::Transform& content);
    // The list's data source.
    void ProvideData(platform::GameObject& row, int index);

    // Makes the popup the source of its list.
    void OnCreated() override;
    void OnOpen() override {}
    void OnDestroyed() override {}
};

}  // namespace tqv
