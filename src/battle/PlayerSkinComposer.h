#pragma once
// Composes the character's skin from the default skin and named skins of its skeleton data.
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace tqv {

class PlayerSkinComposer {
public:
    static void ApplySkinOnSinglePlay(platform::GameObject* skeletonObject,
                                      const std::vector<std::string>& skinNames);
    static void ApplySkinOnSinglePlayScreen(platform::GameObject* skeletonView,
                                            const std::vector<std::string>& skinNames);
};

}  // namespace tqv
