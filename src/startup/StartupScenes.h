#pragma once
// The scenes of the start-up flow: the first scene "TQVLoadingScene" (the loading manager with its
// canvas, the push manager and the frame-rate overlay) and the main scene "TQVMainScene" (the
// lobby's entry panel).
namespace platform {
class Scene;
}  // namespace platform

namespace tqv {

struct StartupScenes {
    static constexpr const char* kLoadingScene = "TQVLoadingScene";
    static constexpr const char* kMainScene = "TQVMainScene";

    static void BuildLoadingScene(platform::Scene& scene);
    static void BuildMainScene(platform::Scene& scene);
};

}  // namespace tqv
