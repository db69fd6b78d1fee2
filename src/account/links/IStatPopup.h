#pragma once
// The popup listing the character's current stats; it fills itself when it opens.
namespace tqv {

class IStatPopup {
public:
    virtual ~IStatPopup() = default;
};

}  // namespace tqv
