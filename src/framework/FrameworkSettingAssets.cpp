#include "framework/FrameworkSettingAssets.h"

#include "framework/BuildSettingSO.h"
#include "framework/BuildTypeSettingSO.h"
#include "framework/CameraViewSettingSO.h"
#include "framework/GameEvent.h"
#include "framework/GameModeSettingSO.h"
#include "framework/SoundDataSO.h"
#include "platform/ScriptableObjects.h"

namespace tqv {

void RegisterFrameworkSettingAssets() {
    using platform::ScriptableObjects;
    ScriptableObjects::Register("BuildSettingSO", &BuildSettingSO::Load);
    ScriptableObjects::Register("BuildTypeSettingSO", &BuildTypeSettingSO::Load);
    ScriptableObjects::Register("CameraViewSettingSO", &CameraViewSettingSO::Load);
    ScriptableObjects::Register("GameModeSettingSO", &GameModeSettingSO::Load);
    ScriptableObjects::Register("SoundDataSO", &SoundDataSO::Load);
    ScriptableObjects::Register("GameEvent", &GameEvent::Load);
}

}  // namespace tqv
