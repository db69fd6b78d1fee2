/*
 * Registers the screens' templates, then binds the interfaces through which other layers reach
 * them. Real screens are bound by type with BindScreen; the joystick and the level-up text are
 * plain widgets, so BindWidget builds their get, open, close and state queries by hand around one
 * shared handle.
 */
#include "screens/ScreenContent.h"

#include "account/ScreenLinks.h"
#include "framework/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "screens/buddy/BuddyScreens.h"
#include "screens/chapter/ChapterScreens.h"
#include "screens/common/RewardSlotTemplates.h"
#include "screens/common/TemplateCopy.h"
#include "screens/evolve/EvolveScreens.h"
#include "screens/gear/GearScreens.h"
#include "screens/lobby/LobbyTemplates.h"
#include "screens/lobby/UISinglePlayLobby.h"
#include "screens/mail/MailScreens.h"
#include "screens/merge/MergeScreens.h"
#include "screens/patrol/PatrolScreens.h"
#include "screens/popups/PopupScreens.h"
#include "screens/quest/QuestScreens.h"
#include "screens/reward/RewardScreens.h"
#include "screens/run/RunPopupScreens.h"
#include "screens/run/RunTemplates.h"
#include "screens/run/SinglePlayJoystick.h"
#include "screens/run/UILevelupText.h"
#include "screens/run/UIRevivalPopup.h"
#include "screens/run/UISinglePlayButtons.h"
#include "screens/run/UISinglePlayResult.h"
#include "screens/run/UISinglePlayTop.h"
#include "screens/shop/ShopScreens.h"
#include "screens/slots/SlotTemplates.h"
#include "screens/widgets/WidgetTemplates.h"

namespace tqv {
namespace {

// A widget of the run that is not a screen: one copy of its template under the scene's lowest
// screen layer, made on first use and found again while it lives.
template <class Interface, class Widget>
void BindWidget(const char* templateName) {
    // Holds the current copy for one binding. The closures below share it through a shared_ptr, so
    // it outlives this function and they agree on which widget is meant.
    struct Live {
        platform::Handle<Widget> widget;
    };
    auto live = std::make_shared<Live>();
    // Returns the living copy or makes a new one, so a widget that was destroyed is replaced at
    // the next call. The template name is captured as a bare pointer and must outlive the binding,
    // as the string literals passed below do.
    auto get = [live, templateName]() -> Widget* {
        if (Widget* widget = live->widget.Get())
            return widget;
        Widget* made = InstantiateTemplate<Widget>(
            templateName, UIManager::Instance().GetParent(UIType::Scene, UIhierarchy::Low));
        // Kept as a handle and not as a raw pointer, so that the lookup above can tell when the
        // widget is gone.
        live->widget = platform::Handle<Widget>(made);
        return made;
    };
    ScreenLinks::Binding<Interface> binding;
    // Creates the widget when there is none, as open does. The two queries and close look only at
    // the handle, so asking about a widget or closing it does not bring one into being.
    binding.get = [get]() -> Interface* { return get(); };
    binding.isExist = [live] { return static_cast<bool>(live->widget.Get()); };
    binding.isOpen = [live] {
        const Widget* widget = live->widget.Get();
        // A widget that exists but was closed counts as not open.
        return widget && widget->gameObject().ActiveSelf();
    };
    // Activates the widget each time, because one found again may have been hidden by close.
    binding.open = [get]() -> Interface* {
        Widget* widget = get();
        if (widget)
            widget->gameObject().SetActive(true);
        return widget;
    };
    // Hides the widget without destroying it: afterwards isExist is still true, isOpen is false,
    // and the next open reuses the same copy.
    binding.close = [live] {
        if (Widget* widget = live->widget.Get())
            widget->gameObject().SetActive(false);
    };
    ScreenLinks::Bind<Interface>(std::move(binding));
}

}  // namespace

void RegisterScreenContent() {
    RegisterRunTemplates();
    RegisterRewardSlotTemplates();
    RegisterLobbyTemplates();
    RegisterWidgetTemplates();
    RegisterSlotTemplates();
    RegisterPopupScreens();
    RegisterMailScreens();
    RegisterQuestScreens();
    RegisterChapterScreens();
    RegisterPatrolScreens();
    RegisterEvolveScreens();
    RegisterRewardScreens();
    RegisterGearScreens();
    RegisterMergeScreens();
    RegisterShopScreens();
    RegisterBuddyScreens();
    RegisterRunPopupScreens();

    ScreenLinks::BindScreen<ISinglePlayButtons, UISinglePlayButtons>();
    ScreenLinks::BindScreen<ISinglePlayTop, UISinglePlayTop>();
    // The result screen is bound under two interfaces, so callers of either one reach the same
    // screen type.
    ScreenLinks::BindScreen<ISinglePlayResultScreen, UISinglePlayResult>();
    ScreenLinks::BindScreen<ISinglePlayResult, UISinglePlayResult>();
    ScreenLinks::BindScreen<IRevivalPopup, UIRevivalPopup>();
    ScreenLinks::BindScreen<ISinglePlayLobby, UISinglePlayLobby>();
    BindWidget<ISinglePlayJoystick, SinglePlayJoystick>("SinglePlayJoystick");
    BindWidget<ILevelupText, UILevelupText>("UILevelupText");
}

void OpenSinglePlayLobby() {
    UIManager::Instance().OpenUI<UISinglePlayLobby>();
}

}  // namespace tqv
