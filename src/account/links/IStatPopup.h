#pragma once
// The character's current stats as text, as they are when it opens; opened from the gear page.
namespace tqv {

class IStatPopup {
public:
    virtual ~IStatPopup() = default;
};

}  // namespace tqv
