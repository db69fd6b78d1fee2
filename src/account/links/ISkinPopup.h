#pragma once
// The list of owned buddies whose look the character can wear; opened from the gear page.
namespace tqv {

class ISkinPopup {
public:
    virtual ~ISkinPopup() = default;
};

}  // namespace tqv
