#pragma once
// A label that shows the localised text of its key each time it is enabled.
#include <string>

#include "platform/Component.h"

namespace platform {
class Text;
}  // namespace platform

namespace tqv {

class LocalizedText : public platform::Component {
public:
    // Set in the template; surrounding white space is ignored.
    std::string id;

    // The text component on the same object; none when there is none.
    platform::Text* GetTextComp() const;
    void OnEnable() override;
};

}  // namespace tqv
