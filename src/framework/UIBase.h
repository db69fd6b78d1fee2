#pragma once
// Base of every screen, popup and page. A screen is created once from its template by UIManager,
// then shown and hidden. Screens overriding Open, Close, OnOpen, OnClose or OnClickBackButton call
// the base first unless they say otherwise.
#include <functional>

#include "framework/UIPlacement.h"
#include "platform/Component.h"

namespace tqv {

class UIBase : public platform::Component {
public:
    // Set in the screen's template.
    bool DontDestroy = false;         // placed under the parent that survives scene loads
    bool isCloseByBackButton = true;  // takes part in the back-button stack
    UIhierarchy Hierarchy = UIhierarchy::Low;

    // Shows the screen, then OnOpen.
    virtual void Open();
    // Takes the screen's own entry off the back-button stack (the top one may belong to a screen
    // opened above it), hides the screen, then OnClose.
    virtual void Close();
    virtual void OnOpen() {}
    virtual void OnClose() {}
    // Hides the screen and calls OnClose; the stack is not touched.
    virtual void OnClickBackButton();
    // The back key's entry: OnClickBackButton, then the callback when set.
    virtual void OnRequestClickBackbutton(const std::function<void()>& callback);
    // Once, when the screen's object is first woken.
    virtual void OnCreated() = 0;
    // When the screen's object is destroyed.
    virtual void OnDestroyed() = 0;

    // Whether the screen's own object is active.
    bool IsOpen() const;

    void Awake() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }

protected:
    void CloseByBackButton();
};

}  // namespace tqv
