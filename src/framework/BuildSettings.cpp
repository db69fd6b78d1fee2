/*
 * Finds the two settings assets through the asset manager on each call, keeping no pointer of its
 * own; the second look-up depends on the first.
 */
#include "framework/BuildSettings.h"

#include "framework/AssetKey.h"
#include "framework/AssetManager.h"
#include "framework/BuildSettingSO.h"
#include "framework/BuildTypeSettingSO.h"

namespace tqv {

BuildSettingSO* BuildSettings::Build() {
    return AssetManager::Instance().GetAsset<BuildSettingSO>(AssetKey::BuiltInKey, kBuildSettingName);
}

BuildTypeSettingSO* BuildSettings::BuildType() {
    BuildSettingSO* build = Build();
    if (!build)
        return nullptr;
    // A buildType of "Dev" asks for the asset "BuildTypeSetting_Dev".
    return AssetManager::Instance().GetAsset<BuildTypeSettingSO>(
        AssetKey::BuiltInKey, BuildTypeSettingSO::kAssetPrefix + build->buildType);
}

}  // namespace tqv
