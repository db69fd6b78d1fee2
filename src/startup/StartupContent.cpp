/*
 * Fills the registries that the start-up flow later looks up by name. The loading page and both
 * scenes are handed over as functions, not as built objects, so their keys must match the names
 * used when they are requested, which is why shared constants serve as keys.
 */
#include "startup/StartupContent.h"

#include "framework/FrameworkSettingAssets.h"
#include "framework/FrameworkTemplates.h"
#include "framework/SoundTemplates.h"
#include "framework/StartupPopupTemplates.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "startup/LoadingManager.h"
#include "startup/LoadingPageTemplate.h"
#include "startup/LocalizeTableSource.h"
#include "startup/StartupScenes.h"

namespace tqv {

void RegisterStartupContent() {
    RegisterFrameworkSettingAssets();
    RegisterFrameworkTemplates();
    RegisterSoundTemplates();
    RegisterStartupPopupTemplates();
    platform::Templates::Register(LoadingManager::kLoadingPageAsset, BuildLoadingPage);
    platform::SceneManager::Register(StartupScenes::kLoadingScene, &StartupScenes::BuildLoadingScene);
    platform::SceneManager::Register(StartupScenes::kMainScene, &StartupScenes::BuildMainScene);
    LocalizeTableSource::Install();
}

}  // namespace tqv
