/*
 * Dresses a skeleton by merging several stored skins into one new skin. Both public entry points
 * go through Apply, which finds the skeleton component, reloads its data, sets the default skin
 * and then replaces it with the result of ComposeSkin. ComposeSkin touches no component: it sorts
 * the wanted skins into two groups and layers them over the base.
 */
#include "battle/PlayerSkinComposer.h"

#include <algorithm>
#include <memory>

#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/TextAsset.h"

namespace tqv {
namespace {

// The character's skeleton data, parsed once per asset text.
std::shared_ptr<const platform::SkeletonData> CharacterSkeletonData() {
    const platform::TextAsset* text = AssetManager::Instance().GetAsset<platform::TextAsset>(
        AssetKey::SkeletonKey, PlayerSkinComposer::SkeletonDataAsset);
    return text ? platform::SkeletonData::FromAsset(*text) : nullptr;
}

bool Named(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void PlayerSkinComposer::ApplySkinOnSinglePlay(platform::GameObject* skeletonObject,
                                               const std::vector<std::string>& skinNames) {
    Apply(skeletonObject, skinNames, false);
}

void PlayerSkinComposer::ApplySkinOnSinglePlayScreen(platform::GameObject* skeletonView,
                                                     const std::vector<std::string>& skinNames) {
    Apply(skeletonView, skinNames, true);
}

void PlayerSkinComposer::Apply(platform::GameObject* skeletonObject,
                               const std::vector<std::string>& skinNames, bool isScreen) {
    // A null object and an object without the component end in the same error below.
    auto* skeleton =
        skeletonObject ? skeletonObject->GetComponentInChildren<platform::SkeletonAnimation>(true) : nullptr;
    if (!skeleton) {
        Log::Error("PlayerSkinComposer: no skeleton component");
        return;
    }
    // Cleared first, so when the asset can't be loaded the skeleton is left with no data rather
    // than its old look.
    skeleton->SetSkeletonData(nullptr);
    // This shared pointer keeps the skins alive while ComposeSkin holds raw pointers into them.
    const std::shared_ptr<const platform::SkeletonData> data = CharacterSkeletonData();
    if (!data)
        return;
    skeleton->SetSkeletonData(data);
    skeleton->SetSkin(SinglePlayDefaultSkinName);
    if (isScreen)
        skeleton->SetAnimation("idle", true);

    // FindSkin may give null; ComposeSkin then starts from an empty skin.
    skeleton->SetSkin(ComposeSkin(data->FindSkin(SinglePlayDefaultSkinName), data->Skins(), skinNames));
    // Comes after the composed skin is set, so the slots are reset with that skin in place.
    skeleton->SetSlotsToSetupPose();
}

platform::Skin PlayerSkinComposer::ComposeSkin(const platform::Skin* baseSkin,
                                               const std::vector<platform::Skin>& storedSkins,
                                               const std::vector<std::string>& skinNames) {
    std::vector<const platform::Skin*> fullSkins;
    std::vector<const platform::Skin*> pieceSkins;
    // Walks the stored skins rather than the names, so the order of skinNames has no effect and a
    // name listed twice is still added once.
    for (const platform::Skin& skin : storedSkins) {
        if (!Named(skinNames, skin.Name()))
            continue;
        // The '#' may stand anywhere in the name: "#full_skins/082" goes to the full group, a name
        // without it to the pieces. The reference lets the duplicate check and the push work on
        // the chosen group.
        auto& taken = skin.Name().find('#') != std::string::npos ? fullSkins : pieceSkins;
        const bool exists = std::any_of(taken.begin(), taken.end(), [&skin](const platform::Skin* t) {
            return t->Name() == skin.Name();
        });
        // Among stored skins sharing a name, the first one wins.
        if (exists) {
            Log::Print("Skeleton Skin " + skin.Name() + " Exist In Dict!");
            continue;
        }
        taken.push_back(&skin);
    }

    platform::Skin newSkin("newSkin");
    if (baseSkin)
        newSkin.CopySkin(*baseSkin);
    // Full skins must go in before pieces, since a later AddSkin overrides what it shares with
    // earlier ones.
    for (const platform::Skin* skin : fullSkins)
        newSkin.AddSkin(*skin);
    for (const platform::Skin* skin : pieceSkins)
        newSkin.AddSkin(*skin);
    return newSkin;
}

}  // namespace tqv
