#pragma once
// A buddy's table data at level 1, read only.
namespace tqv {

struct BuddyData;

class IBuddyInfoPopup {
public:
    virtual ~IBuddyInfoPopup() = default;
    // Fills it from the buddy's row; the caller opens it after.
    virtual void Build(const BuddyData& buddyData) = 0;
};

}  // namespace tqv
