#pragma once
// The battle camera: behind and above the player at the settings' angle, following with a lag,
// zooming, switching projection, and the lifted "giant" view.
//
// The follow runs each physics step; the zoom and the two giant transitions advance once per frame
// on game time, at most one of each at a time (a new request replaces the running one).
#include <memory>
#include <vector>

#include "framework/CameraViewSettingSO.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace tqv {

class CameraViewController : public platform::Component {
public:
    // The camera tagged "MainCamera": the battle camera of the controller's rig.
    static platform::Camera* MainCamera();

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    // Keeps the settings and computes the giant offsets.
    void Init(std::shared_ptr<const CameraViewSettingSO> setting);
    // Follows the target; the anchor jumps onto it the first time.
    void SetTarget(platform::Transform* target);
    // Every camera in the controller's object and its children.
    std::vector<platform::Camera*> AllCameras() const;

    // Zooms to rate x the base field of view and orthographic size over actionTime seconds.
    void SetFovRate(float rate, float actionTime);
    void SetFov(float fov);
    void SetOrthographicSize(float size);
    void SetOrthographic(bool orthographic);
    // Stops a running zoom and sets the base field of view.
    void ResetFov();
    float Fov() const;
    void BeGiantCameraWork(bool isGiant);

    std::shared_ptr<const CameraViewSettingSO> setting;
    platform::Handle<platform::GameObject> dummyTarget;
    bool dummyInit = false;
    bool isGiantCamera = false;
    float giantCamRange = 20;
    float giantCamWorkingTime = 0.3f;
    float giantCamHeight = 0;
    float giantCamDist = 0;
    float curGiantCamHeight = 0;
    float curGiantCamDist = 0;
    float _baseFov = 60;
    float _baseOrthographicSize = 5;

private:
    // Places the camera behind and above the anchor as the settings say.
    void PlaceCamera();

    struct Zoom {
        bool running = false;
        double startTime = 0;
        float actionTime = 0;
        float fromFov = 0, fromSize = 0;
        float toFov = 0, toSize = 0;
    };
    // Moves a giant offset toward its full value or toward 0.
    struct GiantTransition {
        bool running = false;
        bool towardFull = false;
    };

    platform::Camera* OwnCamera() const;
    void StepZoom();
    void StepGiant(GiantTransition& transition, float& current, float full, float frameTime) const;

    platform::Handle<platform::GameObject> realTarget_;
    Zoom fovChanger_;
    GiantTransition corBeGiantCamHeight_;
    GiantTransition corBeGiantCamDist_;
};

}  // namespace tqv
