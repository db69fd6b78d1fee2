#pragma once
// The lobby's page bar: main, shop, gear and evolve. It opens and closes the three full-screen
// pages, animates which button is selected, and shows the red dots of the shop, gear and evolve
// buttons and a pointer on the evolve button before the first evolve step.
#include <string>

#include "account/links/ISinglePlayLobbyButtons.h"
#include "framework/UIBase.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

namespace tqv {

class UISinglePlayLobbyButtons : public UIBase, public ISinglePlayLobbyButtons {
public:
    using Page = ISinglePlayLobbyButtons::Page;

    // Set in the template.
    platform::Animator* animShop = nullptr;
    platform::Animator* animGear = nullptr;
    platform::Animator* animMain = nullptr;
    platform::Animator* animEvolve = nullptr;
    std::string selectedTriggerKey = "selected";
    std::string deselectedTriggerKey = "deselected";
    platform::GameObject* goReddotShop = nullptr;
    platform::GameObject* goReddotGearEquip = nullptr;
    platform::GameObject* goReddotGearLevelUp = nullptr;
    platform::GameObject* goReddotGearMerge = nullptr;
    platform::GameObject* goReddotEvolve = nullptr;
    platform::GameObject* goEvolveIndicator = nullptr;

    Page CurrentPage() const { return currentPage_; }

    void OnOpen() override;
    void OnCreated() override {}
    void OnDestroyed() override {}

    void SetPageState(Page page) override;
    void SetAnimTrigger(Page page, bool isOpen);
    void ResetTrigger();

    void OnClickButtonShop();
    void OnClickButtonGear();
    void OnClickButtonEvolve();
    // The main button.
    void CloseAllPage();
    void CloseGearPage();
    void CloseEvolvePage();
    void CloseShopPage();

    void RefreshRedDot() override;
    void RefreshRedDotShop();
    void RefreshRedDotGear();
    void RefreshRedDotEvolve();
    void CheckFirstEvolveIndicator() override;

private:
    Page currentPage_ = Page::None;
};

}  // namespace tqv
