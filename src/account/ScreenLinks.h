#pragma once
// How the account layer reaches what sits above it: the lobby's screens and the run's managers.
// Each is an interface of links/ that the higher library binds to its real class (usually through
// UIManager, see BindScreen); an interface nobody bound reads as neither open nor existing, and
// Get gives none, so a reply handler applies the account and skips its screen steps.
#include <functional>
#include <map>
#include <string>

#include "base/TypeName.h"
#include "framework/UIManager.h"

namespace tqv {

class ScreenLinks {
public:
    template <class Interface>
    struct Binding {
        // UIManager::GetUI: the screen, created when missing; none when it cannot be had.
        std::function<Interface*()> get;
        // UIManager::IsOpen: on the back-button stack.
        std::function<bool()> isOpen = [] { return false; };
        // UIManager::IsExist: created and not destroyed.
        std::function<bool()> isExist = [] { return false; };
        // UIManager::OpenUI and CloseUI.
        std::function<Interface*()> open;
        std::function<void()> close = [] {};
    };

    // A later binding of the same interface replaces the earlier one.
    template <class Interface>
    static void Bind(Binding<Interface> binding) {
        Bindings()[TypeName<Interface>()] = std::make_shared<Binding<Interface>>(std::move(binding));
    }

    // Binds the interface to a screen class of UIManager.
    template <class Interface, class Screen>
    static void BindScreen() {
        Binding<Interface> binding;
        binding.get = [] { return static_cast<Interface*>(UIManager::Instance().GetUI<Screen>()); };
        binding.isOpen = [] { return UIManager::Instance().IsOpen<Screen>(); };
        binding.isExist = [] { return UIManager::Instance().IsExist<Screen>(); };
        binding.open = [] { return static_cast<Interface*>(UIManager::Instance().OpenUI<Screen>()); };
        binding.close = [] { UIManager::Instance().CloseUI<Screen>(); };
        Bind<Interface>(std::move(binding));
    }

    template <class Interface>
    static Interface* Get() {
        const Binding<Interface>* binding = Find<Interface>();
        return binding && binding->get ? binding->get() : nullptr;
    }
    template <class Interface>
    static bool IsOpen() {
        const Binding<Interface>* binding = Find<Interface>();
        return binding && binding->isOpen();
    }
    template <class Interface>
    static bool IsExist() {
        const Binding<Interface>* binding = Find<Interface>();
        return binding && binding->isExist();
    }
    // The screen after opening it; none when it cannot be had.
    template <class Interface>
    static Interface* Open() {
        const Binding<Interface>* binding = Find<Interface>();
        return binding && binding->open ? binding->open() : nullptr;
    }
    template <class Interface>
    static void Close() {
        if (const Binding<Interface>* binding = Find<Interface>())
            binding->close();
    }

    // The screen when it is open, else none: for the steps that run only "if open".
    template <class Interface>
    static Interface* IfOpen() {
        return IsOpen<Interface>() ? Get<Interface>() : nullptr;
    }
    // The screen when it exists, else none: for the steps that run only "if existing".
    template <class Interface>
    static Interface* IfExisting() {
        return IsExist<Interface>() ? Get<Interface>() : nullptr;
    }

    // Forgets every binding.
    static void Reset();

private:
    template <class Interface>
    static const Binding<Interface>* Find() {
        const auto found = Bindings().find(TypeName<Interface>());
        return found == Bindings().end() ? nullptr
                                         : static_cast<const Binding<Interface>*>(found->second.get());
    }
    static std::map<std::string, std::shared_ptr<void>>& Bindings();
};

}  // namespace tqv
