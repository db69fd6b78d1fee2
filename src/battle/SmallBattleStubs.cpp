#include "battle/AtkEffect.h"
#include "battle/AtkEffectUI.h"
#include "battle/CameraViewController.h"
#include "battle/PlayerSkinComposer.h"
#include "battle/SinglePlayGoldBox.h"

namespace tqv {

void SinglePlayGoldBox::Remove() {}
platform::Camera* CameraViewController::MainCamera() {
    return nullptr;
}
void CameraViewController::SetOrthographic(bool) {}
void CameraViewController::Init(std::shared_ptr<const CameraViewSettingSO>) {}
void CameraViewController::SetTarget(platform::Transform*) {}
void CameraViewController::SetFovRate(float, float) {}
void AtkEffect::Init(const std::string&, float) {}
void AtkEffect::Play() {}
void AtkEffectUI::Init(const std::string&, const platform::Vector3&, float) {}
void PlayerSkinComposer::ApplySkinOnSinglePlay(platform::GameObject*, const std::vector<std::string>&) {}
void PlayerSkinComposer::ApplySkinOnSinglePlayScreen(platform::GameObject*, const std::vector<std::string>&) {
}

}  // namespace tqv
