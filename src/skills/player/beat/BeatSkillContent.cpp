#include "skills/player/beat/BeatSkillContent.h"

namespace tqv {

void RegisterBeatSkillContent() {}

}  // namespace tqv
