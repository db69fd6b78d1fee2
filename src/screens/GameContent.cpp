/*
 * Runs the registration function of each game area in turn, starting with the run and ending with
 * the screens.
 */
#include "screens/GameContent.h"

#include "battle/BuddyContent.h"
#include "battle/DropContent.h"
#include "battle/RunContent.h"
#include "battle/UnitContent.h"
#include "screens/ScreenContent.h"
#include "skills/SkillContent.h"

namespace tqv {

void RegisterGameContent() {
    RegisterRunContent();
    RegisterUnitContent();
    RegisterDropContent();
    RegisterBuddyContent();
    RegisterSkillContent();
    RegisterScreenContent();
}

}  // namespace tqv
