#pragma once
// A fixed caption of a template: its label shows the text of the key each time it is shown.
#include <string>

#include "platform/Component.h"

namespace tqv {

class LocalizedCaption : public platform::Component {
public:
    // Set in the template.
    std::string key;

    void OnEnable() override;
};

}  // namespace tqv
