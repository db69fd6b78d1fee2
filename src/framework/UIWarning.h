#pragma once
// A message the user closes, with an optional action run when it is closed through Close.
// Callers: GetUI, SetText, Open, and only then SetCloseCallback: Open empties the action. The back
// key hides it without running the action.
#include <functional>
#include <string>

#include "framework/UIBase.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class UIWarning : public UIBase {
public:
    // Set in the template.
    platform::Text* textMsg = nullptr;

    // Opens the warning with the text; the text goes to the error log when there is no warning.
    static void Show(const std::string& text);

    void SetText(const std::string& msg);
    void SetCloseCallback(std::function<void()> callback);
    void OnOpen() override;
    // The base close, then the close action when one is set; the action is kept for later closes.
    void Close() override;
    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    std::function<void()> closeCallback_;
};

}  // namespace tqv
