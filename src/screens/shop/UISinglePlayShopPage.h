#pragma once
// The lobby's shop page: gacha pulls for keys, diamonds or an advertisement, the daily shop and the
// patrol-gold shop. Every pull goes to the server; its reply opens the result popup and redraws
// the gacha blocks, so nothing here changes the account.
//
// Unlike the blocks it copies, the special pull alerts its own cost labels when diamonds are short,
// and the silver ten-pull shows its price from the pool table.
#include <cstdint>
#include <string>
#include <vector>

#include "account/links/ISinglePlayShopPage.h"
#include "data/CurrencyType.h"
#include "data/GachaPoolData.h"
#include "framework/UIBase.h"

namespace platform {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace tqv {

class PlayerGachaInformation;
class UIDailyProductSlot;
class UIGoldProductSlot;

class UISinglePlayShopPage : public UIBase, public ISinglePlayShopPage {
public:
    static constexpr const char* kDailyProductSlotTemplate = "UIDailyProductSlot";
    static constexpr const char* kGoldProductSlotTemplate = "UIGoldProductSlot";

    // Set in the template.
    std::string textAlertAnimKey = "TextAlert";
    platform::GameObject* btnGachaKeyGoldFree = nullptr;
    platform::GameObject* gachaKeyGoldFreeTimer = nullptr;
    platform::Text* textGachaKeyGoldFreeTime = nullptr;
    platform::Text* textGachaKeyGoldCellingCount = nullptr;
    platform::Image* imageGachaKeyGoldCostIcon = nullptr;
    platform::Text* textGachaKeyGoldCost = nullptr;
    platform::Animator* animTextGachaKeyGold = nullptr;
    platform::Text* textGacha10BoxCost = nullptr;
    platform::Text* textGacha10BoxCellingCount = nullptr;
    platform::Animator* animTextGacha10Box = nullptr;
    platform::GameObject* btnGachaKeySilverFree = nullptr;
    platform::GameObject* gachaKeySilverFreeTimer = nullptr;
    platform::Text* textGachaKeySilverFreeTime = nullptr;
    platform::Image* imageGachaKeySilverCostIcon = nullptr;
    platform::Text* textGachaKeySilverCost = nullptr;
    platform::Animator* animTextGachaKeySilver = nullptr;
    platform::Text* textGacha10KeySilverCost = nullptr;
    platform::Animator* animTextGacha10KeySilver = nullptr;
    platform::Text* textSpGachaCost = nullptr;
    platform::Animator* animTextSpGacha = nullptr;
    platform::Text* textSpGacha10Cost = nullptr;
    platform::Animator* animTextSpGacha10 = nullptr;
    platform::Text* textSpGachaCeilingCount = nullptr;
    platform::GameObject* titleDaily = nullptr;
    platform::Text* textRefreshDaily = nullptr;
    platform::Transform* dailyProductSlotContainer = nullptr;
    platform::GameObject* titleGold = nullptr;
    platform::Transform* goldProductSlotContainer = nullptr;

    // Made from their templates on demand and reused; hidden before each rebuild.
    std::vector<UIDailyProductSlot*> uiDailyProductSlots;
    std::vector<UIGoldProductSlot*> uiGoldProductSlots;

    // The remaining pulls to the next ceiling reward of the pool: the pool's own ceiling without a
    // record or when the record stands exactly at its ceiling; 0 (logged) without a ceiling.
    static std::int64_t CeilingCount(const GachaPoolData& pool, const PlayerGachaInformation* record);
    // The silver single pull's pool: the tutorial pool until the first silver pull.
    static int SilverSinglePoolId();

    void Refresh();
    void RefreshGacha() override;
    void RefreshDaily() override;
    void RefreshGold() override;
    void RefreshGachaFreeText();

    void OnClickGearGachaGoldFree();
    void OnClickGearGachaGoldKey();
    void OnClickGear10GachaGoldKey();
    void OnClickGearGachaSilverFree();
    void OnClickGearGachaSilverKey();
    void OnClickGear10GachaSilverKey();
    void OnClickSpecialGacha();
    void OnClickSpecialGacha10();
    void CompleteAdsGoldKey();
    void CompleteAdsSilverKey();

    void OnOpen() override;
    void OnClickBackButton() override;
    void OnCreated() override {}
    void OnDestroyed() override {}
    void Update() override;

private:
    void RefreshKeyBlock(int poolId, CurrencyType key, platform::GameObject* freeButton,
                         platform::GameObject* freeTimer, platform::Image* costIcon, platform::Text* cost);
    void RequestFree(int poolId, void (UISinglePlayShopPage::*complete)());
    // Keys first when held, else diamonds at the pool's single price, else the alert.
    void PullByKeyOrDiamonds(int poolId, int pricePoolId, CurrencyType key, platform::Animator* costLabel);
    void PullByDiamonds(int poolId, bool isTen, platform::Animator* costLabel);
    void Shortfall(platform::Animator* costLabel);
    UIDailyProductSlot* DailySlot(std::size_t index);
    UIGoldProductSlot* GoldSlot(std::size_t index);
};

}  // namespace tqv
