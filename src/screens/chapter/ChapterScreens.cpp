#include "screens/chapter/ChapterScreens.h"

namespace tqv {

void RegisterChapterScreens() {}

}  // namespace tqv
