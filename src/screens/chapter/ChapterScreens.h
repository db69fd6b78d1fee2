#pragma once
// Templates, links and the autoplay chore of the chapter select and the chapter first-clear rewards.
namespace tqv {

void RegisterChapterScreens();

}  // namespace tqv
