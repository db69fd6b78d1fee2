#pragma once
// A valuable drop's picture, name and description.
#include "data/ValuableDropData.h"
#include "platform/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace tqv {

class UIValuableDropTooltip : public platform::Component {
public:
    // Set in the template.
    platform::Image* imageTooltip = nullptr;
    platform::Text* textName = nullptr;
    platform::Text* textDesc = nullptr;

    void Build(const ValuableDropData& drop);
};

}  // namespace tqv
