/*
 * Routes the run screens' requests through one replaceable object, whose default methods pass them
 * to the PlayManager or the given player.
 */
#include "screens/run/RunControl.h"

#include "base/ResetRegistry.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"

namespace tqv {
namespace {

std::shared_ptr<RunControl>& Installed() {
    // Built on first use, so it is ready even when called during static initialisation.
    static std::shared_ptr<RunControl> control = std::make_shared<RunControl>();
    return control;
}

// A Game reset drops any installed replacement and starts again with a forwarding one.
const base::JoinsReset joinsReset{base::ResetStage::Game, "tqv::RunControl",
                                  [] { RunControl::Install(nullptr); }};

}  // namespace

void RunControl::SelectSkill() {
    PlayManager::Instance().SelectSkill();
}
void RunControl::OnSelectedSkills(SinglePlayer& player, const SkillData& skill) {
    player.OnSelectedSkills(skill);
}
void RunControl::OnClickRerollBtn() {
    PlayManager::Instance().OnClickRerollBtn();
}
void RunControl::RequestPauseResume() {
    PlayManager::Instance().RequestPauseResume();
}
void RunControl::EndGame() {
    PlayManager::Instance().EndGame();
}
void RunControl::PlayerRevive(bool isReviveAD) {
    PlayManager::Instance().PlayerRevive(isReviveAD);
}
void RunControl::ExitGame() {
    PlayManager::Instance().ExitGame();
}

void RunControl::OnClickExitBtn() {
    PlayManager::Instance().OnClickExitBtn();
}
void RunControl::EndGetBox(const std::vector<const SkillData*>& skills) {
    PlayManager::Instance().EndGetBox(skills);
}

// The reference lasts only while this control stays installed, so fetch it again after an Install.
RunControl& RunControl::Current() {
    return *Installed();
}

void RunControl::Install(std::shared_ptr<RunControl> control) {
    // Null is replaced here, which lets Current dereference without a check.
    Installed() = control ? std::move(control) : std::make_shared<RunControl>();
}

}  // namespace tqv
