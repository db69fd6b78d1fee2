#include "screens/quest/QuestScreens.h"

namespace tqv {

void RegisterQuestScreens() {}

}  // namespace tqv
