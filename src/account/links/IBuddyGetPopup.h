#pragma once
// The new-buddy announcement popup.
namespace tqv {

class IBuddyGetPopup {
public:
    virtual ~IBuddyGetPopup() = default;
    virtual void Build(int buddyDataId) = 0;
};

}  // namespace tqv
