#pragma once
// A yes/no prompt that runs an action on yes. Callers: GetUI, Build, Open. Its other button and
// the back key only close it.
#include <functional>
#include <string>

#include "framework/UIBase.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class UIDecisionPopup : public UIBase {
public:
    // Set in the template.
    platform::Text* textDesc = nullptr;

    // Shows the question and keeps the action, replacing any earlier one.
    void Build(const std::string& desc, std::function<void()> okCallback);
    // The yes button: the action when set, then Close.
    void OnClickOk();
    void OnCreated() override {}
    void OnDestroyed() override {}

private:
    std::function<void()> okCallback_;
};

}  // namespace tqv
