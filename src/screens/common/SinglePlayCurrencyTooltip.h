#pragma once
// A tooltip of a name and a description.
#include <string>

#include "data/CurrencyData.h"
#include "platform/Component.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class SinglePlayCurrencyTooltip : public platform::Component {
public:
    // Set in the template.
    platform::Text* textName = nullptr;
    platform::Text* textDesc = nullptr;

    void Build(const std::string& name, const std::string& desc);
    // The currency's localised name and description.
    void Build(const CurrencyData& currency);
};

}  // namespace tqv
