#pragma once
// A skin of the skeleton data with its attachment entries, as the skin composer gathers them.
#include <string>
#include <vector>

namespace platform {
class Skin;
}

namespace tqv {

struct SinglePlaySkeletonAttachmentData {
    struct Entry {
        int slotIndex = 0;
        std::string name;
    };

    const platform::Skin* skin = nullptr;
    std::vector<Entry> attachments;
};

}  // namespace tqv
