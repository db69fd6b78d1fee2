#pragma once
// The one physics world behind Collider, Rigidbody and Physics.
//
// Data: slots of registered colliders (a slot keeps the collider's world shape, XZ bounds and cell
// range from the last rebuild), the enabled rigid bodies, and a uniform grid on XZ stored as an
// open-addressing hash table of cells, each the head of a list of entries (slot indexes). Slots of
// colliders that left stay empty until the next rebuild compacts them, so entries never point to
// another collider. A collider that joins is put in the grid at the next query or step, so that the
// fields set after it was added count. A collider spanning more than kMaxCellsPerCollider cells (a floor, a
// wall) is kept on a side list and tested against every slot instead.
//
// Contacts: the sorted list of pairs (by the colliders' registration ids) in contact since the last
// step. The triggers step finds the pairs now in contact cell by cell (a pair is tested only in the
// first cell the two share, so it is found once), sorts them, and compares them with the list:
// exits, then enters, in pair order. Events are queued and delivered from the queue; a collider
// that leaves while events are delivered cancels its pending enters and queues exits for its
// contacts, so every callback sees colliders whose memory lives (objects are freed only at the end
// of the frame, after the queue has drained).
//
// Every buffer is kept between steps, so a steady step allocates nothing.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Physics.h"
#include "platform/PhysicsShapes.h"

namespace platform {

class GameObject;

inline constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

class PhysicsWorld {
public:
    static constexpr int kMaxCellsPerCollider = 64;

    // Creates the world and installs its fixed-step systems on first use.
    static PhysicsWorld& Instance();
    // Clears the world (between tests); a no-op before first use.
    static void Reset();

    void Join(Collider& collider);
    // notify: exit fires for the collider's contacts (false from a destructor: nobody may see it).
    void Leave(Collider& collider, bool notify);
    void Join(Rigidbody& body);
    void Leave(Rigidbody& body);
    Rigidbody* BodyOf(const Collider& collider) const;

    void PhysicsStep(float fixedDt);
    void TriggersStep();
    void Rebuild();

    void OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results, int layerMask,
                       bool queryTriggers);
    // Nearest hit when all is null; otherwise every hit, unsorted.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit* nearest, std::vector<RaycastHit>* all,
                 int layerMask, bool queryTriggers);

    void SetIgnore(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;
    void SetCellSize(float size);
    float CellSize() const { return cellSize_; }
    Vector3 Gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity) { gravity_ = gravity; }

private:
    struct Slot {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        WorldShape shape;
        FlatBox bounds;
        int cx0 = 0, cz0 = 0, cx1 = 0, cz1 = 0;
        int layer = 0;
        int contacts = 0;
        std::uint32_t queryStamp = 0;
        bool trigger = false;
        bool oversize = false;
        bool valid = false;  // finite bounds
    };
    struct Entry {
        int slot;
        int next;
    };
    struct Cell {
        std::uint64_t key = 0;
        int head = -1;
        std::uint32_t stamp = 0;
    };
    struct Pair {
        std::uint64_t key;
        Collider* a;
        Collider* b;
    };
    struct Event {
        bool enter;
        bool cancelled;
        std::uint64_t key;
        Collider* a;
        Collider* b;
        GameObject* bodyObjectA;  // the rigid body's object when it is not the collider's own
        GameObject* bodyObjectB;
    };

    PhysicsWorld();
    void Clear();
    void PurgeDeadColliders();
    void Refresh(Slot& slot);
    void Insert(int slotIndex);
    int FindCell(std::uint64_t key) const;
    int AddCell(std::uint64_t key);
    bool ContactPossible(const Slot& s, const Slot& t) const;
    void TestPair(int i, int j);
    void Drain();
    void Deliver(const Event& event);
    void Notify(Collider& self, GameObject* bodyObject, Collider& other, bool enter);
    GameObject* BodyObject(const Slot& slot) const;
    Rigidbody* FindBody(const Collider& collider) const;
    void RefreshBodiesUnder(GameObject& object);
    bool Accepts(int index, int layerMask, bool queryTriggers);
    void EnsureBuilt();
    int CellCoord(float v) const;

    std::vector<Slot> slots_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Entry> entries_;
    std::vector<Cell> table_;
    std::vector<int> usedCells_;
    std::vector<int> oversize_;
    std::vector<int> fresh_;  // slots joined since the grid was built, not in it yet
    std::vector<Pair> contacts_;
    std::vector<Pair> found_;
    // One cell's entries as (layer, slot), grouped by layer so that ignored layer pairs are skipped whole.
    std::vector<std::pair<int, int>> cellScratch_;
    void TestCell(int cx, int cz);
    std::vector<Event> events_;
    std::size_t cursor_ = 0;  // next event to deliver
    bool dispatching_ = false;
    bool built_ = false;
    bool needsRebuild_ = true;
    std::uint32_t tableStamp_ = 0;
    std::uint32_t queryStamp_ = 0;
    std::uint32_t nextId_ = 0;
    std::uint32_t ignored_[Physics::kLayerCount] = {};
    float cellSize_ = Physics::kDefaultCellSize;
    Vector3 gravity_ = kDefaultGravity;
};

}  // namespace platform
