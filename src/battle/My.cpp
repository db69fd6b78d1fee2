/*
 * Passes the joystick's direction to the player as a unit vector, or zero when no joystick is
 * registered, and forwards level-ups.
 */
#include "battle/My.h"

#include "account/ScreenLinks.h"
#include "battle/SinglePlayer.h"
#include "battle/links/ISinglePlayJoystick.h"

namespace tqv {

void My::Update(SinglePlayer& player) {
    const ISinglePlayJoystick* joystick = ScreenLinks::Get<ISinglePlayJoystick>();
    player.moveDir = joystick ? joystick->GetMoveDir().Normalized() : platform::Vector3{};
}

void My::OnLevelUp(SinglePlayer& player) {
    player.MenualSkillSelect();
}

}  // namespace tqv
