#pragma once
// Templates and links of the chapter select and the chapter first-clear rewards.
namespace tqv {

void RegisterChapterScreens();

}  // namespace tqv
