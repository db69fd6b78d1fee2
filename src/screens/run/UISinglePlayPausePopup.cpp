/*
 * Fills the pause screen's skill slots, keeps the projection label in step with the battle camera,
 * and turns taps into calls on RunControl. SetSkills may come before OnCreated, so both go through
 * EnsureSlots, which makes the slots once. The label and the switch read the same camera through
 * BattleCamera, so the text matches what a tap will do. Switching the projection also resumes the
 * run.
 */
#include "screens/run/UISinglePlayPausePopup.h"

#include "account/ScreenLinks.h"
#include "account/links/ISettingPopup.h"
#include "battle/CameraViewController.h"
#include "battle/PlayManager.h"
#include "battle/PlayerSkill.h"
#include "framework/Log.h"
#include "platform/Camera.h"
#include "platform/Text.h"
#include "screens/run/RunControl.h"
#include "screens/run/UISinglePlaySkillSlot.h"

namespace tqv {
namespace {

// The run's camera: the first camera of the battle camera's rig, else the scene's main camera.
platform::Camera* BattleCamera() {
    if (CameraViewController* controller = PlayManager::Instance().cameraViewController) {
        const std::vector<platform::Camera*> cameras = controller->AllCameras();
        if (!cameras.empty())
            return cameras.front();
    }
    return CameraViewController::MainCamera();
}

}  // namespace

void UISinglePlayPausePopup::OnCreated() {
    EnsureSlots();
}

void UISinglePlayPausePopup::EnsureSlots() {
    // The flag is set only once a player exists, so a call made too early leaves nothing behind
    // and a later one can still build the row.
    if (slotsMade_ || !PlayManager::Instance().myPlayer)
        return;
    slotsMade_ = true;
    slots_ = SkillSlotRow::Make(PlayManager::Instance().myPlayer, baseAttackRoot, attackRoot, passiveRoot);
}

void UISinglePlayPausePopup::SetSkills(const std::vector<PlayerSkill*>& skills) {
    EnsureSlots();
    std::size_t attacks = 0;
    std::size_t passives = 0;
    // Skills take slots in list order, with a separate count for attacks and passives; skills
    // beyond the last slot of their kind are not shown.
    for (const PlayerSkill* skill : skills) {
        if (!skill || !skill->skillData)
            continue;
        const std::string& type = skill->skillData->SkillType;
        if (type == "baseAttack") {
            if (slots_.base)
                slots_.base->SetSkill(skill);
        } else if (type == "attack") {
            // The index moves on only when a slot is filled, so after the loop it is also the
            // first free slot.
            if (attacks < slots_.attacks.size())
                slots_.attacks[attacks++]->SetSkill(skill);
        } else if (passives < slots_.passives.size()) {
            slots_.passives[passives++]->SetSkill(skill);
        }
    }
    // The popup is filled again on later pauses, so slots past the last owned skill are emptied:
    // with 2 attacks and 5 slots, slots 2 to 4 get the empty look.
    for (std::size_t i = attacks; i < slots_.attacks.size(); ++i)
        slots_.attacks[i]->SetSkill(nullptr);
    for (std::size_t i = passives; i < slots_.passives.size(); ++i)
        slots_.passives[i]->SetSkill(nullptr);
}

void UISinglePlayPausePopup::OnOpen() {
    UIBase::OnOpen();
    // The projection can change while the popup is closed, so the label is read afresh at each
    // opening.
    UpdateProjectionType();
}

void UISinglePlayPausePopup::UpdateProjectionType() {
    const platform::Camera* camera = BattleCamera();
    // The label names the target, not the current state: an orthographic camera gives "3D". With
    // no camera it falls back to "2D".
    if (_projectionType)
        _projectionType->text = camera && camera->orthographic ? "3D" : "2D";
}

void UISinglePlayPausePopup::OnClickResume() {
    RunControl::Current().RequestPauseResume();
}

void UISinglePlayPausePopup::OnClickExit() {
    RunControl::Current().OnClickExitBtn();
}

void UISinglePlayPausePopup::OnClickSetting() {
    if (!ScreenLinks::Open<ISettingPopup>())
        Log::Error("UISinglePlayPausePopup: the settings popup cannot be opened");
}

void UISinglePlayPausePopup::OnClickProjetionType() {
    platform::Camera* camera = BattleCamera();
    if (!camera) {
        Log::Error("UISinglePlayPausePopup: no battle camera to switch");
        return;
    }
    const bool orthographic = !camera->orthographic;
    // The new value is worked out from one camera, but the controller applies it when there is
    // one; the camera's own flag is written directly only without a controller.
    if (CameraViewController* controller = PlayManager::Instance().cameraViewController)
        controller->SetOrthographic(orthographic);
    else
        camera->orthographic = orthographic;
    // Must follow the switch, since the label is computed from the camera's new state.
    UpdateProjectionType();
    OnClickResume();
}

}  // namespace tqv
