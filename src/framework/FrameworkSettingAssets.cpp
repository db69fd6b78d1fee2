/*
 * Pairs type names with the static Load functions that build those assets. A loader gets the
 * asset's name and its JSON text and returns the new asset through a shared pointer to the
 * SettingsAsset base.
 */
#include "framework/FrameworkSettingAssets.h"

#include "framework/BuildSettingSO.h"
#include "framework/BuildTypeSettingSO.h"
#include "framework/CameraViewSettingSO.h"
#include "framework/GameEvent.h"
#include "framework/GameModeSettingSO.h"
#include "framework/SoundDataSO.h"
#include "platform/SettingsAssets.h"

namespace tqv {

void RegisterFrameworkSettingAssets() {
    using platform::SettingsAssets;
    SettingsAssets::Register("BuildSettingSO", &BuildSettingSO::Load);
    SettingsAssets::Register("BuildTypeSettingSO", &BuildTypeSettingSO::Load);
    SettingsAssets::Register("CameraViewSettingSO", &CameraViewSettingSO::Load);
    SettingsAssets::Register("GameModeSettingSO", &GameModeSettingSO::Load);
    SettingsAssets::Register("SoundDataSO", &SoundDataSO::Load);
    // GameEvent goes through the same table although its loader ignores the JSON.
    SettingsAssets::Register("GameEvent", &GameEvent::Load);
}

}  // namespace tqv
