#pragma once
// Registers the loaders of the framework's settings assets by type name: "BuildSettingSO",
// "BuildTypeSettingSO", "CameraViewSettingSO", "GameModeSettingSO", "SoundDataSO" and "GameEvent".
// Call once at start-up, before the first asset group loads.
namespace tqv {

void RegisterFrameworkSettingAssets();

}  // namespace tqv
