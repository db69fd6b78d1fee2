#pragma once
// The popup in which the player picks the buddy whose look the character wears; it fills itself
// when it opens.
namespace tqv {

class ISkinPopup {
public:
    virtual ~ISkinPopup() = default;
};

}  // namespace tqv
