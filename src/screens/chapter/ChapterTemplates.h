#pragma once
// The templates of the chapter select popup and the chapter first-clear reward popup.
namespace tqv {

void RegisterChapterTemplates();

}  // namespace tqv
