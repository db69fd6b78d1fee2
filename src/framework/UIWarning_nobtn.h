#pragma once
// A message without a button.
#include <string>

#include "framework/UIBase.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class UIWarning_nobtn : public UIBase {
public:
    // Set in the template.
    platform::Text* textMsg = nullptr;

    void SetText(const std::string& msg);
    void OnCreated() override {}
    void OnDestroyed() override {}
};

}  // namespace tqv
