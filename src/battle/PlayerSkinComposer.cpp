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

// The parsed skeleton data of the character, kept while its text asset lives.
std::shared_ptr<const platform::SkeletonData> CharacterSkeletonData() {
    static platform::Handle<platform::TextAsset> parsedFrom;
    static std::shared_ptr<const platform::SkeletonData> parsed;
    platform::TextAsset* text = AssetManager::Instance().GetAsset<platform::TextAsset>(
        AssetKey::SkeletonKey, PlayerSkinComposer::SkeletonDataAsset);
    if (!text)
        return nullptr;
    if (parsedFrom.Get() != text || !parsed) {
        parsed = platform::SkeletonData::FromJson(PlayerSkinComposer::SinglePlaySkeletonType, text->Text());
        parsedFrom = platform::Handle<platform::TextAsset>(text);
    }
    return parsed;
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
    auto* skeleton =
        skeletonObject ? skeletonObject->GetComponentInChildren<platform::SkeletonAnimation>(true) : nullptr;
    if (!skeleton) {
        Log::Error("PlayerSkinComposer: no skeleton component");
        return;
    }
    skeleton->SetSkeletonData(nullptr);
    const std::shared_ptr<const platform::SkeletonData> data = CharacterSkeletonData();
    if (!data)
        return;
    skeleton->SetSkeletonData(data);
    skeleton->SetSkin(SinglePlayDefaultSkinName);
    if (isScreen)
        skeleton->SetAnimation("idle", true);

    const platform::Skin composed =
        ComposeSkin(data->FindSkin(SinglePlayDefaultSkinName), skinNames,
                    [&data](const std::string& name) { return data->FindSkin(name); });
    skeleton->SetSkin(composed);
    skeleton->SetSlotsToSetupPose();
}

platform::Skin PlayerSkinComposer::ComposeSkin(
    const platform::Skin* baseSkin, const std::vector<std::string>& skinNames,
    const std::function<const platform::Skin*(const std::string&)>& findSkin) {
    std::vector<const platform::Skin*> fullSkins;
    std::vector<const platform::Skin*> pieceSkins;
    for (const std::string& name : skinNames) {
        const platform::Skin* skin = findSkin(name);
        if (!skin)
            continue;
        auto& taken = name.find('#') != std::string::npos ? fullSkins : pieceSkins;
        if (std::find(taken.begin(), taken.end(), skin) == taken.end())
            taken.push_back(skin);
    }

    platform::Skin newSkin("newSkin");
    if (baseSkin)
        newSkin.CopySkin(*baseSkin);
    for (const platform::Skin* skin : fullSkins)
        newSkin.AddSkin(*skin);
    for (const platform::Skin* skin : pieceSkins)
        newSkin.AddSkin(*skin);
    return newSkin;
}

}  // namespace tqv
