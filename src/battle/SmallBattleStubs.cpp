/*
 * Gives a few battle scene classes fixed behaviour: the spawn position is one constant point, the
 * main camera is null, so callers must test it, and the remaining calls change nothing.
 */
#include "battle/CameraViewController.h"
#include "battle/IngameMap.h"
#include "battle/PlayerSkinComposer.h"
#include "battle/SinglePlayGoldBox.h"

namespace tqv {

void SinglePlayGoldBox::Remove() {}
platform::Vector3 IngameMap::GetRandomPosInRange() const {
    return {0, 0.5f, 0};
}
platform::Camera* CameraViewController::MainCamera() {
    return nullptr;
}
void CameraViewController::SetOrthographic(bool) {}
void PlayerSkinComposer::ApplySkinOnSinglePlay(platform::GameObject*, const std::vector<std::string>&) {}
void PlayerSkinComposer::ApplySkinOnSinglePlayScreen(platform::GameObject*, const std::vector<std::string>&) {
}

}  // namespace tqv
