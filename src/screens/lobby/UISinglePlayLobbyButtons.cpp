/*
 * Keeps the open page and the highlighted button in step. A page button closes the other two
 * pages, opens its own and hands the new state to SetPageState, which turns the change from
 * currentPage_ into animator triggers. The red dots are independent of that state: they are read
 * afresh from LobbyRedDots on each refresh.
 */
#include "screens/lobby/UISinglePlayLobbyButtons.h"

#include <string>

#include "account/ScreenLinks.h"
#include "account/links/ISinglePlayEvolvePage.h"
#include "account/links/ISinglePlayGearPage.h"
#include "account/links/ISinglePlayShopPage.h"
#include "framework/Log.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "screens/lobby/LobbyRedDots.h"

namespace tqv {
namespace {

void Show(platform::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

template <class PageScreen>
void ClosePage() {
    if (ScreenLinks::IsOpen<PageScreen>())
        ScreenLinks::Close<PageScreen>();
}

template <class PageScreen>
void OpenPage(const char* name) {
    if (!ScreenLinks::Open<PageScreen>())
        Log::Error(std::string("UISinglePlayLobbyButtons: cannot open ") + name);
}

}  // namespace

void UISinglePlayLobbyButtons::OnOpen() {
    UIBase::OnOpen();
    RefreshRedDot();
    SetPageState(Page::Main);
}

// Choosing the current page again sends no triggers. Going from Main to Shop sends the deselected
// trigger to animMain and the selected one to animShop.
void UISinglePlayLobbyButtons::SetPageState(Page page) {
    if (page == currentPage_)
        return;
    // An unused trigger stays set on an animator, so leftovers from quick earlier clicks are
    // cleared before new ones are set.
    ResetTrigger();
    SetAnimTrigger(currentPage_, false);
    SetAnimTrigger(page, true);
    currentPage_ = page;
}

void UISinglePlayLobbyButtons::SetAnimTrigger(Page page, bool isOpen) {
    platform::Animator* animator = nullptr;
    switch (page) {
        case Page::Main:
            animator = animMain;
            break;
        case Page::Shop:
            animator = animShop;
            break;
        case Page::Gear:
            animator = animGear;
            break;
        case Page::Evolve:
            animator = animEvolve;
            break;
        // The state before the first opening has no button, so that first change only animates the
        // new page's button.
        case Page::None:
            break;
    }
    if (animator)
        animator->SetTrigger(isOpen ? selectedTriggerKey : deselectedTriggerKey);
}

// Covers all four buttons, not just the two that change, since any of them may hold a leftover
// trigger.
void UISinglePlayLobbyButtons::ResetTrigger() {
    for (platform::Animator* animator : {animShop, animGear, animMain, animEvolve}) {
        if (!animator)
            continue;
        animator->ResetTrigger(selectedTriggerKey);
        animator->ResetTrigger(deselectedTriggerKey);
    }
}

void UISinglePlayLobbyButtons::OnClickButtonShop() {
    CloseGearPage();
    CloseEvolvePage();
    OpenPage<ISinglePlayShopPage>("UISinglePlayShopPage");
    SetPageState(Page::Shop);
}

void UISinglePlayLobbyButtons::OnClickButtonGear() {
    CloseEvolvePage();
    CloseShopPage();
    OpenPage<ISinglePlayGearPage>("UISinglePlayGearPage");
    SetPageState(Page::Gear);
}

void UISinglePlayLobbyButtons::OnClickButtonEvolve() {
    CloseGearPage();
    CloseShopPage();
    OpenPage<ISinglePlayEvolvePage>("UISinglePlayEvolvePage");
    SetPageState(Page::Evolve);
}

// Main has no page of its own: it is what remains once the other three are closed. Those not open
// are skipped by ClosePage.
void UISinglePlayLobbyButtons::CloseAllPage() {
    CloseGearPage();
    CloseEvolvePage();
    CloseShopPage();
    SetPageState(Page::Main);
}

void UISinglePlayLobbyButtons::CloseGearPage() {
    ClosePage<ISinglePlayGearPage>();
}

void UISinglePlayLobbyButtons::CloseEvolvePage() {
    ClosePage<ISinglePlayEvolvePage>();
}

void UISinglePlayLobbyButtons::CloseShopPage() {
    ClosePage<ISinglePlayShopPage>();
}

void UISinglePlayLobbyButtons::RefreshRedDot() {
    RefreshRedDotShop();
    RefreshRedDotGear();
    RefreshRedDotEvolve();
}

void UISinglePlayLobbyButtons::RefreshRedDotShop() {
    Show(goReddotShop, LobbyRedDots::Shop());
}

void UISinglePlayLobbyButtons::RefreshRedDotGear() {
    Show(goReddotGearEquip, LobbyRedDots::GearEquip());
    Show(goReddotGearMerge, LobbyRedDots::GearMerge());
    Show(goReddotGearLevelUp, LobbyRedDots::GearLevelUp());
}

// Gold and stone share one dot, and the stone check is skipped when gold already lights it. Both
// paths update the pointer.
void UISinglePlayLobbyButtons::RefreshRedDotEvolve() {
    if (LobbyRedDots::EvolveByGold()) {
        Show(goReddotEvolve, true);
        CheckFirstEvolveIndicator();
        return;
    }
    Show(goReddotEvolve, LobbyRedDots::EvolveByStone());
    CheckFirstEvolveIndicator();
}

void UISinglePlayLobbyButtons::CheckFirstEvolveIndicator() {
    Show(goEvolveIndicator, LobbyRedDots::FirstEvolve());
}

}  // namespace tqv
