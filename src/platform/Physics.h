#pragma once
// Physics on the XZ plane of a 3-D world: sphere, box and capsule colliders, trigger contacts with
// enter and exit once per fixed step, rigid bodies moved by position, overlap queries with a layer
// mask and ray casts. A uniform spatial hash keeps the work linear in the number of bodies.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Collider;

// Components on a collider's object (or its rigid body's object) that want trigger contacts.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{};
    // World-space bounds on the XZ plane, for the broad phase.
    virtual Rect FlatBounds() const = 0;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Rect FlatBounds() const override;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
    Rect FlatBounds() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0 x, 1 y, 2 z
    Rect FlatBounds() const override;
};

class Rigidbody : public Component {
public:
    // Moves the body to the position at the next physics step.
    void MovePosition(const Vector3& position);
    Vector3 velocity{};
    bool isKinematic = true;
};

struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
    Collider* collider = nullptr;
    // The collider's object name.
    std::string ColliderName() const;
};

class Physics {
public:
    static constexpr int kAllLayers = -1;
    // Colliders overlapping the sphere whose object's layer is in layerMask; fills results (cleared
    // first) so a caller can reuse its buffer.
    static void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                              int layerMask = kAllLayers);
    // The nearest hit along the ray within maxDistance.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        int layerMask = kAllLayers);
};

}  // namespace platform
