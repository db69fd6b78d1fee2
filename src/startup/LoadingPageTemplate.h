#pragma once
// The "LoadingPage" template: the loading page with its button, progress bar and text lines.
namespace platform {
class GameObject;
}  // namespace platform

namespace tqv {

void BuildLoadingPage(platform::GameObject& root);

}  // namespace tqv
