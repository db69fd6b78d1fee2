#pragma once
// A clickable item entry that only forwards its click.
#include <functional>

#include "platform/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayResultItemSlot : public platform::Component {
public:
    // Set in the template.
    platform::Image* imageSlot = nullptr;
    platform::Text* textCount = nullptr;

    void Build(std::function<void()> callback);
    void OnClickSlot();

private:
    std::function<void()> clickCallback;
};

}  // namespace tqv
