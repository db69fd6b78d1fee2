#pragma once
// Physics of a 3-D world whose battles play on the XZ plane: sphere, box and capsule colliders,
// trigger contacts with enter and exit once per fixed step, rigid bodies moved by position, overlap
// queries and ray casts with layer masks. A uniform spatial hash on XZ keeps the work linear in the
// number of bodies.
//
// The world installs itself on first use (the first collider or rigid body enabled, or the first
// query) as the fixed-step systems "Physics" (pending MovePosition calls, then the broad phase is
// rebuilt from the transforms) and "Triggers" (contacts, enter and exit); it stays installed across
// engine resets and is emptied by the reset registry. Queries see the colliders where the last
// physics step (or SyncTransforms) found them; a collider enabled since is seen where it is at the
// first query after it was enabled.
//
// Contacts: every pair where at least one collider is a trigger, the two layers collide, and the
// colliders belong to different objects and different rigid bodies. Enter and exit go to every
// enabled TriggerListener component on each collider's object, and on its rigid body's object when
// that is another one. A collider that is disabled, deactivated or destroyed leaves its contacts
// at once and exit fires for them (on the listeners that are still alive and enabled), so that
// lists kept by listeners never hold a collider that is gone.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class PhysicsWorld;
struct WorldShape;

// Components on a collider's object (or its rigid body's object) that want trigger contacts.
// Callbacks may destroy, disable, deactivate or move objects.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

class Collider : public Component {
public:
    ~Collider() override;
    bool isTrigger = false;
    Vector3 center{};
    // World-space bounds on the XZ plane (x is world x, y is world z), from the current transform.
    Rect FlatBounds() const;
    // The enabled rigid body on this object or its nearest ancestor that has one; none without.
    Rigidbody* attachedRigidbody() const;
    // The collider in world space, from the current transform.
    virtual void ComputeWorldShape(WorldShape& shape) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int slot_ = -1;
    std::uint32_t id_ = 0;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    // Radius scaled by the largest axis of the transform's scale.
    void ComputeWorldShape(WorldShape& shape) const override;
};

// Honours the transform's rotation and scale.
class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
    void ComputeWorldShape(WorldShape& shape) const override;
};

// Honours the transform's rotation and scale: the height scales with the axis of `direction`, the
// radius with the larger of the other two.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0 x, 1 y, 2 z
    void ComputeWorldShape(WorldShape& shape) const override;
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;
    // Moves the body to the position at the next physics step (at once when no step will see it:
    // the body is not enabled in an active object).
    void MovePosition(const Vector3& position);
    // Integrated each physics step when the body is not kinematic.
    Vector3 velocity{};
    bool isKinematic = true;
    // A body that is not kinematic gains Physics::Gravity() in velocity each step while this is set.
    bool useGravity = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int slot_ = -1;
    bool hasPendingMove_ = false;
    Vector3 pendingPosition_{};
};

struct Ray {
    Vector3 origin{};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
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
    static constexpr int kLayerCount = 32;
    static constexpr float kDefaultCellSize = 2.0f;

    // Colliders overlapping the sphere whose object's layer is in layerMask (bits 1 << layer); fills
    // results (cleared first) so a caller can reuse its buffer. Triggers count unless queryTriggers
    // is false.
    static void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                              int layerMask = kAllLayers, bool queryTriggers = true);
    // The nearest hit along the ray within maxDistance. A collider the ray starts inside is not hit;
    // triggers are skipped unless queryTriggers.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        int layerMask = kAllLayers, bool queryTriggers = false);
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask = kAllLayers,
                        bool queryTriggers = false);
    // Every hit along the ray within maxDistance, nearest first; fills hits (cleared first).
    static void RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits,
                           int layerMask = kAllLayers, bool queryTriggers = false);

    // Layers a and b (0-31) make no contacts while ignored; ignoring is symmetric.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // Acceleration of the bodies that use gravity; (0, -9.81, 0) unless set.
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    // Side of a cell of the spatial hash, in world units; applies from the next rebuild.
    static void SetCellSize(float size);
    static float CellSize();
    // Rebuilds the broad phase from the current transforms now, for queries after moves.
    static void SyncTransforms();
};

}  // namespace platform
