#pragma once
// Behaviour attached to a GameObject. The engine calls the hooks in this order:
// Awake (once, when the object is first active), OnEnable, Start (once, before the first Update),
// Update / FixedUpdate / LateUpdate each frame while enabled and active, OnDisable, OnDestroy.
// A per-frame hook that the class does not override is never called (see FrameHooks.h).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameHooks.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    // Disabling calls OnDisable (and enabling OnEnable) when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    // Enabled and the object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines run after Update each frame; they stop when the object is deactivated or destroyed.
    // The routine runs at once up to its first wait. Starting one on an inactive object logs an
    // error and gives a handle that is not running.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class HookLists;
    friend class Lifecycle;
    friend class SceneTreeValidator;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool finalized_ = false;   // OnDestroy has run; waiting to be freed
    FrameHookMask hooks_ = 0;  // the per-frame hooks the class overrides
    // Index in each of the lifecycle's pass lists (the start list, then one per frame hook); -1 off it.
    std::array<std::int32_t, kFrameHookCount + 1> listSlots_ = {-1, -1, -1, -1};
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace platform
