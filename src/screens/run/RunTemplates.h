#pragma once
// The templates of the run's screens and widgets: "UISinglePlayButtons",
// "SinglePlaySkillLevelupButton", "UISinglePlaySkillSlot", "UISinglePlayTop",
// "UISinglePlayMobHpBar", "UILevelupText", "SinglePlayJoystick", "UIRevivalPopup" and
// "UISinglePlayResult".
namespace tqv {

void RegisterRunTemplates();

}  // namespace tqv
