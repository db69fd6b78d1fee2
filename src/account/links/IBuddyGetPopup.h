#pragma once
// The announcement of a new buddy: grade, name and figure.
namespace tqv {

class IBuddyGetPopup {
public:
    virtual ~IBuddyGetPopup() = default;
    // Fills the announcement for a buddy table id; the caller opens the popup first.
    virtual void Build(int buddyDataId) = 0;
};

}  // namespace tqv
