#pragma once
// Composes the character's look on its one skeleton "human_m": a copy of the default full-body
// skin, then the full skins named (names with "#", such as a buddy skin's costume), then the piece
// skins named (the equipped gear), each laid over what came before, so pieces win over full skins
// and both over the base skin.
#include <string>
#include <vector>

#include "platform/Skeleton.h"

namespace platform {
class GameObject;
}

namespace tqv {

class PlayerSkinComposer {
public:
    static constexpr const char* SinglePlaySkeletonType = "human_m";
    static constexpr const char* SinglePlayDefaultSkinName = "#full_skins/082";
    static constexpr const char* SkeletonDataAsset = "human_m_SkeletonData";

    // The run's character (the skeleton display object or its children).
    static void ApplySkinOnSinglePlay(platform::GameObject* skeletonObject,
                                      const std::vector<std::string>& skinNames);
    // A skeleton drawn in a screen; it also starts "idle", looping.
    static void ApplySkinOnSinglePlayScreen(platform::GameObject* skeletonView,
                                            const std::vector<std::string>& skinNames);

    // The composed skin "newSkin": the base, then the named full skins, then the named pieces, each
    // group in the skeleton data's stored order; names the data does not hold are ignored.
    static platform::Skin ComposeSkin(const platform::Skin* baseSkin,
                                      const std::vector<platform::Skin>& storedSkins,
                                      const std::vector<std::string>& skinNames);

private:
    static void Apply(platform::GameObject* skeletonObject, const std::vector<std::string>& skinNames,
                      bool isScreen);
};

}  // namespace tqv
