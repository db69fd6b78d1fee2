/*
 * Keeps a slot for each collider that has joined and answers contacts and queries through a hashed
 * grid of XZ cells. The physics step moves the bodies and then rebuilds the grid; the trigger step
 * finds touching pairs, compares them with the previous sorted list and queues enters and exits.
 * Queries and the trigger step first call EnsureBuilt, which adds newly joined colliders. Slot
 * indices stay valid until a rebuild packs the slots, so a leaving collider just empties its slot.
 * Callbacks may change the membership, and for that reason events wait in a queue that a single
 * loop drains.
 */
#include "platform/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "base/ResetRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/GameObject.h"

namespace platform {
namespace {

// Cell coordinates are clamped so that far-away or huge bounds cannot overflow.
constexpr int kMaxCellCoord = 1 << 20;

// Null until Instance() is first called, which Reset tolerates.
PhysicsWorld* world = nullptr;

// Both halves pass through 32 unsigned bits, or a negative z would spread its sign over x. Cell
// (-1, 2) gives 0xFFFFFFFF00000002, and TriggersStep casts each half back to signed.
std::uint64_t CellKey(int x, int z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

// The mask must be a power of two minus one. The low 32 bits of the product depend on z alone, so
// the shift brings down bits that x changes too; without it, cells in a row along x would collide.
std::size_t HashOf(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 29) & mask;
}

// The same key comes out for either order: ids 7 and 3 both ways put 3 in the upper half and 7 in
// the lower.
std::uint64_t PairKey(std::uint32_t idA, std::uint32_t idB) {
    return idA < idB ? (static_cast<std::uint64_t>(idA) << 32) | idB
                     : (static_cast<std::uint64_t>(idB) << 32) | idA;
}

// A layer outside 0-31 yields no bit, which also avoids an undefined shift. Such a layer matches
// no specific mask and is never ignored.
std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < Physics::kLayerCount ? 1u << layer : 0u;
}

bool IsFinite(const FlatBox& b) {
    return std::isfinite(b.minX) && std::isfinite(b.maxX) && std::isfinite(b.minZ) && std::isfinite(b.maxZ);
}

const tqv::base::JoinsReset joinsReset{tqv::base::ResetStage::Engine, "platform::PhysicsWorld",
                                       &PhysicsWorld::Reset};

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    if (!world) {
        // Never freed: colliders destroyed at exit still leave it.
        world = new PhysicsWorld;
    }
    return *world;
}

// The callbacks may hold this because the world is never freed. Clear leaves them registered, so
// they are not added again after a reset.
PhysicsWorld::PhysicsWorld() {
    Engine::AddFixedStepSystem(FixedStepOrder::kPhysics, "Physics", [this](float dt) { PhysicsStep(dt); });
    Engine::AddFixedStepSystem(FixedStepOrder::kTriggers, "Triggers", [this](float) { TriggersStep(); });
}

void PhysicsWorld::Reset() {
    if (world)
        world->Clear();
}

// Drops the state without sending exits. Colliders and bodies get slot -1 so that a later Leave
// does nothing and they can join again. The cell table may keep old contents, since built_ is
// false and the next rebuild makes them stale.
void PhysicsWorld::Clear() {
    for (Slot& slot : slots_)
        if (slot.collider)
            slot.collider->slot_ = -1;
    for (Rigidbody* body : bodies_)
        body->slot_ = -1;
    slots_.clear();
    bodies_.clear();
    entries_.clear();
    usedCells_.clear();
    oversize_.clear();
    fresh_.clear();
    contacts_.clear();
    found_.clear();
    events_.clear();
    cursor_ = 0;
    dispatching_ = false;
    built_ = false;
    needsRebuild_ = true;
    std::fill(std::begin(ignored_), std::end(ignored_), 0u);
    cellSize_ = Physics::kDefaultCellSize;
    gravity_ = kDefaultGravity;
}

// --- Membership ---------------------------------------------------------------------------------

void PhysicsWorld::Join(Collider& collider) {
    if (collider.slot_ >= 0)
        return;
    collider.slot_ = static_cast<int>(slots_.size());
    // A fresh id for each joining means that a collider enabled again forms new pair keys, not
    // those of its earlier stay.
    collider.id_ = ++nextId_;
    slots_.emplace_back();
    Slot& slot = slots_.back();
    slot.collider = &collider;
    slot.body = FindBody(collider);
    // Its fields are usually set right after it is added: the shape is read when it is first needed.
    fresh_.push_back(collider.slot_);
}

// Takes the collider out along with its contacts. Its slot is emptied, not erased, because grid
// entries and fresh_ still refer to slots by index. With notify, exits are queued for contacts
// whose enter has gone out.
void PhysicsWorld::Leave(Collider& collider, bool notify) {
    const int index = collider.slot_;
    if (index < 0 || index >= static_cast<int>(slots_.size()) || slots_[index].collider != &collider)
        return;
    Slot& slot = slots_[index];
    // Read before the slot is emptied, since BodyObject needs both the collider and the body.
    GameObject* bodyObject = BodyObject(slot);
    slot.collider = nullptr;
    slot.body = nullptr;
    collider.slot_ = -1;
    if (!notify) {
        // Nothing may reach the collider any more, not even a queued exit.
        for (std::size_t e = cursor_; e < events_.size(); ++e)
            if (events_[e].a == &collider || events_[e].b == &collider)
                events_[e].cancelled = true;
    }
    // The collider's pairs go in one pass at the end: erasing each at once moved the whole tail
    // of the contact list once per pair.
    bool removed = false;
    // The contact count lets a collider without contacts skip the scan, and ends it once the last
    // pair is found.
    for (std::size_t i = 0; slot.contacts > 0 && i < contacts_.size(); ++i) {
        const Pair pair = contacts_[i];
        if (pair.a != &collider && pair.b != &collider)
            continue;
        removed = true;
        --slots_[index].contacts;
        Collider* other = pair.a == &collider ? pair.b : pair.a;
        Slot* otherSlot = other->slot_ >= 0 ? &slots_[other->slot_] : nullptr;
        if (otherSlot)
            --otherSlot->contacts;
        // An enter still waiting in the queue is cancelled and gets no exit, so listeners are not
        // told of the end of a contact they never saw begin. The event being delivered is already
        // behind the cursor, so its pair does get an exit.
        bool enterPending = false;
        for (std::size_t e = cursor_; e < events_.size(); ++e)
            if (events_[e].enter && !events_[e].cancelled && events_[e].key == pair.key) {
                events_[e].cancelled = true;
                enterPending = true;
            }
        if (!notify || enterPending)
            continue;
        GameObject* otherBody = otherSlot ? BodyObject(*otherSlot) : nullptr;
        if (pair.a == &collider)
            events_.push_back({false, false, pair.key, &collider, other, bodyObject, otherBody});
        else
            events_.push_back({false, false, pair.key, other, &collider, otherBody, bodyObject});
    }
    if (removed)
        std::erase_if(contacts_,
                      [&collider](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
    // Called from within a callback this returns at once, and the exits go out later from the loop
    // already running.
    if (notify)
        Drain();
}

void PhysicsWorld::Join(Rigidbody& body) {
    if (body.slot_ >= 0)
        return;
    body.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    // Must follow the slot assignment, as FindBody passes over bodies without a slot.
    RefreshBodiesUnder(body.gameObject());
}

void PhysicsWorld::Leave(Rigidbody& body) {
    const int index = body.slot_;
    if (index < 0 || index >= static_cast<int>(bodies_.size()) || bodies_[index] != &body)
        return;
    // The last body fills the gap, so removal needs no shifting. If the body is itself the last
    // one, its slot is rewritten here and then set to -1 below.
    bodies_[index] = bodies_.back();
    bodies_[index]->slot_ = index;
    bodies_.pop_back();
    body.slot_ = -1;
    // The body's slot is already -1, so the search finds the next enabled body up the hierarchy,
    // or none.
    for (Slot& slot : slots_)
        if (slot.collider && slot.body == &body)
            slot.body = FindBody(*slot.collider);
}

// A joined collider uses the body cached in its slot; one that has not joined needs the search.
Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) const {
    if (collider.slot_ < 0)
        return FindBody(collider);
    return slots_[collider.slot_].body;
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->Parent())
        for (const auto& component : t->gameObject().Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->slot_ >= 0)
                return body;
    return nullptr;
}

// Searches afresh from each collider instead of assigning the new body, so a collider below a
// nearer enabled body keeps that one.
void PhysicsWorld::RefreshBodiesUnder(GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->slot_ >= 0)
            slots_[collider->slot_].body = FindBody(*collider);
    for (Transform* child : object.transform().Children())
        RefreshBodiesUnder(child->gameObject());
}

// Null also when the body sits on the collider's own object, which keeps Notify from calling the
// same listeners twice.
GameObject* PhysicsWorld::BodyObject(const Slot& slot) const {
    if (!slot.body || !slot.collider || &slot.body->gameObject() == &slot.collider->gameObject())
        return nullptr;
    return &slot.body->gameObject();
}

// --- Broad phase ----------------------------------------------------------------------------------

int PhysicsWorld::CellCoord(float v) const {
    // Rounds down, not toward zero: with cells of 2, x = -0.5 belongs to cell -1. Clamping happens
    // before the cast, because converting an out-of-range float to int is undefined.
    const float c = std::floor(v / cellSize_);
    return static_cast<int>(
        std::clamp(c, static_cast<float>(-kMaxCellCoord), static_cast<float>(kMaxCellCoord)));
}

void PhysicsWorld::Refresh(Slot& slot) {
    Collider& c = *slot.collider;
    c.ComputeWorldShape(slot.shape);
    slot.bounds = FlatBoundsOf(slot.shape);
    slot.valid = IsFinite(slot.bounds);
    slot.layer = c.gameObject().Layer();
    slot.trigger = c.isTrigger;
    // The cell range and the oversize flag keep their old values here, so readers must check valid
    // first.
    if (!slot.valid)
        return;
    slot.cx0 = CellCoord(slot.bounds.minX);
    slot.cz0 = CellCoord(slot.bounds.minZ);
    slot.cx1 = CellCoord(slot.bounds.maxX);
    slot.cz1 = CellCoord(slot.bounds.maxZ);
    // Counted in 64 bits, as a range clamped on both axes can still hold about 2^42 cells.
    const long long cells =
        static_cast<long long>(slot.cx1 - slot.cx0 + 1) * static_cast<long long>(slot.cz1 - slot.cz0 + 1);
    slot.oversize = cells > kMaxCellsPerCollider;
}

int PhysicsWorld::FindCell(std::uint64_t key) const {
    if (table_.empty())
        return -1;
    const std::size_t mask = table_.size() - 1;
    // Probes neighbouring places until the key or an unused cell turns up. Insert keeps at least
    // half the table free, so the loop ends. A cell with an old stamp counts as unused.
    for (std::size_t h = HashOf(key, mask);; h = (h + 1) & mask) {
        const Cell& cell = table_[h];
        if (cell.stamp != tableStamp_)
            return -1;
        if (cell.key == key)
            return static_cast<int>(h);
    }
}

// The caller must have checked that there is room; nothing here grows the table.
int PhysicsWorld::AddCell(std::uint64_t key) {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t h = HashOf(key, mask);; h = (h + 1) & mask) {
        Cell& cell = table_[h];
        if (cell.stamp != tableStamp_) {
            cell = {key, -1, tableStamp_};
            usedCells_.push_back(static_cast<int>(h));
            return static_cast<int>(h);
        }
        if (cell.key == key)
            return static_cast<int>(h);
    }
}

void PhysicsWorld::Insert(int slotIndex) {
    const Slot& slot = slots_[slotIndex];
    if (!slot.valid)
        return;
    if (slot.oversize) {
        oversize_.push_back(slotIndex);
        return;
    }
    const std::size_t cells = static_cast<std::size_t>((slot.cx1 - slot.cx0 + 1) * (slot.cz1 - slot.cz0 + 1));
    // Counts every cell of the range as new, even those already in use. When the table could pass
    // half full, the collider is left out and a rebuild is asked for, which sizes the table anew.
    if ((usedCells_.size() + cells) * 2 > table_.size()) {
        needsRebuild_ = true;
        return;
    }
    for (int x = slot.cx0; x <= slot.cx1; ++x)
        for (int z = slot.cz0; z <= slot.cz1; ++z) {
            Cell& cell = table_[AddCell(CellKey(x, z))];
            // Each cell heads a linked list inside entries_: the new entry points to the former
            // head and takes its place.
            entries_.push_back({slotIndex, cell.head});
            cell.head = static_cast<int>(entries_.size()) - 1;
        }
}

void PhysicsWorld::Rebuild() {
    // Closes the gaps left by departed colliders while keeping their order, and gives each moved
    // collider its new index.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].collider)
            continue;
        if (kept != i)
            slots_[kept] = slots_[i];
        slots_[kept].collider->slot_ = static_cast<int>(kept);
        ++kept;
    }
    slots_.resize(kept);
    std::size_t entryCount = 0;
    for (Slot& slot : slots_) {
        Refresh(slot);
        if (slot.valid && !slot.oversize)
            entryCount += static_cast<std::size_t>((slot.cx1 - slot.cx0 + 1) * (slot.cz1 - slot.cz0 + 1));
    }
    // Four places per entry, rounded up to a power of two for the mask: 100 entries ask for 400
    // and get 512. That leaves Insert enough room for all of them.
    std::size_t size = 64;
    while (size < entryCount * 4)
        size *= 2;
    if (table_.size() < size) {
        table_.assign(size, Cell{});
        tableStamp_ = 0;
    }
    // A new stamp empties the whole table without writing to it. When the counter wraps to 0, old
    // stamps could match again, so that one time the cells are really cleared.
    if (++tableStamp_ == 0) {
        std::fill(table_.begin(), table_.end(), Cell{});
        tableStamp_ = 1;
    }
    entries_.clear();
    usedCells_.clear();
    oversize_.clear();
    fresh_.clear();
    needsRebuild_ = false;
    built_ = true;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        Insert(static_cast<int>(i));
}

// Adds colliders that joined since the last rebuild without refreshing the others. Some may have
// left again, hence the null check. An Insert that finds the table too full sets needsRebuild_,
// which is why that flag is tested again afterwards.
void PhysicsWorld::EnsureBuilt() {
    if (built_ && !needsRebuild_)
        for (int index : fresh_)
            if (slots_[index].collider) {
                Refresh(slots_[index]);
                Insert(index);
            }
    fresh_.clear();
    if (!built_ || needsRebuild_)
        Rebuild();
}

// --- Steps ------------------------------------------------------------------------------------------

// Destroyed colliders leave at once rather than at the end of the frame, and so do those discarded
// without an OnDisable.
void PhysicsWorld::PurgeDeadColliders() {
    // Goes by index because Leave can run exit callbacks, and these may enable colliders and so
    // grow slots_.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (Collider* c = slots_[i].collider; c && !c->IsAlive())
            Leave(*c, true);
}

void PhysicsWorld::PhysicsStep(float fixedDt) {
    PurgeDeadColliders();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& body = *bodies_[i];
        Transform& t = body.transform();
        // A pending move applies to kinematic bodies too, and comes before any velocity is added.
        if (body.hasPendingMove_) {
            body.hasPendingMove_ = false;
            t.SetPosition(body.pendingPosition_);
        }
        if (body.isKinematic)
            continue;
        // Velocity changes before position, so gravity already acts in the first step: from rest
        // with a step of 0.02 and -9.81, the speed becomes -0.1962 and the body drops about
        // 0.0039.
        if (body.useGravity)
            body.velocity += Physics::Gravity() * fixedDt;
        t.SetPosition(t.Position() + body.velocity * fixedDt);
    }
    // After all moves, so that contacts and queries see the new positions.
    Rebuild();
}

// Ordered from cheap to costly, with the exact shape test last. Two colliders without a body are
// not taken for one body, hence the null check on s.body.
bool PhysicsWorld::ContactPossible(const Slot& s, const Slot& t) const {
    if (!s.collider || !t.collider || !s.valid || !t.valid || (!s.trigger && !t.trigger))
        return false;
    if (!s.collider->IsAlive() || !t.collider->IsAlive())
        return false;
    if (&s.collider->gameObject() == &t.collider->gameObject() || (s.body && s.body == t.body))
        return false;
    if (Ignored(s.layer, t.layer))
        return false;
    return s.bounds.Overlaps(t.bounds) && ShapesOverlap(s.shape, t.shape);
}

void PhysicsWorld::TestPair(int i, int j) {
    const Slot& s = slots_[i];
    const Slot& t = slots_[j];
    if (!ContactPossible(s, t))
        return;
    Collider* a = s.collider;
    Collider* b = t.collider;
    // The lower id goes first, so a pair has the same a and b in every step and both are told in
    // the same order.
    if (a->id_ > b->id_)
        std::swap(a, b);
    found_.push_back({PairKey(a->id_, b->id_), a, b});
}

// Sorting groups the cell's colliders by layer, so two ignored layers are skipped with one check.
// Starting h at g visits each pair of layers once. A pair sharing several cells is tested in one:
// ranges 0 to 2 and 1 to 3 on x meet first in cell 1.
void PhysicsWorld::TestCell(int cx, int cz) {
    std::sort(cellScratch_.begin(), cellScratch_.end());
    const std::size_t n = cellScratch_.size();
    for (std::size_t g = 0; g < n;) {
        std::size_t gEnd = g;
        while (gEnd < n && cellScratch_[gEnd].first == cellScratch_[g].first)
            ++gEnd;
        for (std::size_t h = g; h < n;) {
            std::size_t hEnd = h;
            while (hEnd < n && cellScratch_[hEnd].first == cellScratch_[h].first)
                ++hEnd;
            if (!Ignored(cellScratch_[g].first, cellScratch_[h].first))
                for (std::size_t e = g; e < gEnd; ++e)
                    for (std::size_t f = (h == g ? e + 1 : h); f < hEnd; ++f) {
                        const Slot& s = slots_[cellScratch_[e].second];
                        const Slot& t = slots_[cellScratch_[f].second];
                        if (!s.trigger && !t.trigger)
                            continue;
                        // Tested only in the first cell the two share.
                        if (std::max(s.cx0, t.cx0) == cx && std::max(s.cz0, t.cz0) == cz)
                            TestPair(cellScratch_[e].second, cellScratch_[f].second);
                    }
            h = hEnd;
        }
        g = gEnd;
    }
}

void PhysicsWorld::TriggersStep() {
    EnsureBuilt();
    found_.clear();
    for (int cellIndex : usedCells_) {
        const Cell& cell = table_[cellIndex];
        cellScratch_.clear();
        for (int e = cell.head; e >= 0; e = entries_[e].next)
            cellScratch_.emplace_back(slots_[entries_[e].slot].layer, entries_[e].slot);
        TestCell(static_cast<int>(static_cast<std::int32_t>(cell.key >> 32)),
                 static_cast<int>(static_cast<std::int32_t>(cell.key & 0xffffffffu)));
    }
    // Oversize colliders are in no cell, so they are tested against all slots. When both are
    // oversize, just the one with the lower index makes the test, or the pair would appear twice.
    for (std::size_t o = 0; o < oversize_.size(); ++o)
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const int big = oversize_[o];
            const bool otherBig = slots_[i].oversize && slots_[i].valid;
            if (static_cast<int>(i) == big || (otherBig && static_cast<int>(i) < big))
                continue;
            TestPair(big, static_cast<int>(i));
        }
    // The merge below needs both lists in rising key order; contacts_ has it from the step before.
    std::sort(found_.begin(), found_.end(), [](const Pair& p, const Pair& q) { return p.key < q.key; });

    events_.clear();
    cursor_ = 0;
    auto bodyObject = [this](Collider* c) { return c->slot_ >= 0 ? BodyObject(slots_[c->slot_]) : nullptr; };
    auto queue = [&](bool enter, const Pair& p) {
        events_.push_back({enter, false, p.key, p.a, p.b, bodyObject(p.a), bodyObject(p.b)});
    };
    std::size_t i = 0;
    std::size_t j = 0;
    // Walks both lists for pairs that ended. With old keys 3 and 5 and new keys 5 and 8, this
    // queues the exit of 3; the second pass queues the enter of 8, and 5 stays silent. Separate
    // passes put this step's exits ahead of its enters.
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i].key < found_[j].key))
            queue(false, contacts_[i++]);
        else if (i == contacts_.size() || found_[j].key < contacts_[i].key)
            ++j;
        else
            ++i, ++j;
    }
    for (i = 0, j = 0; j < found_.size(); ++j) {
        while (i < contacts_.size() && contacts_[i].key < found_[j].key)
            ++i;
        if (i == contacts_.size() || contacts_[i].key != found_[j].key)
            queue(true, found_[j]);
    }
    // The new list is in place, with its counts, before any callback runs, since a collider
    // leaving from a callback looks up its pairs there.
    contacts_.swap(found_);
    for (Slot& slot : slots_)
        slot.contacts = 0;
    for (const Pair& pair : contacts_) {
        ++slots_[pair.a->slot_].contacts;
        ++slots_[pair.b->slot_].contacts;
    }
    Drain();
}

// --- Events -------------------------------------------------------------------------------------------

void PhysicsWorld::Drain() {
    // A nested call leaves its events to the outer loop, so callbacks do not run inside one
    // another through this queue.
    if (dispatching_)
        return;
    dispatching_ = true;
    while (cursor_ < events_.size()) {
        // A copy, because a callback can append events and move the storage. The cursor advances
        // first, so Leave treats this event as already sent.
        const Event event = events_[cursor_++];
        if (!event.cancelled)
            Deliver(event);
    }
    events_.clear();
    cursor_ = 0;
    dispatching_ = false;
}

void PhysicsWorld::Deliver(const Event& event) {
    Notify(*event.a, event.bodyObjectA, *event.b, event.enter);
    // An enter stops once either collider has left (its exit is queued instead).
    if (event.enter && (event.a->slot_ < 0 || event.b->slot_ < 0))
        return;
    Notify(*event.b, event.bodyObjectB, *event.a, event.enter);
}

void PhysicsWorld::Notify(Collider& self, GameObject* bodyObject, Collider& other, bool enter) {
    // The collider's own object is told first, then its body's object if that is another one.
    GameObject* objects[2] = {&self.gameObject(), bodyObject};
    for (GameObject* object : objects) {
        if (!object)
            continue;
        // By index: a callback may add components.
        for (std::size_t i = 0; i < object->Components().size(); ++i) {
            Component* component = object->Components()[i].get();
            if (!component->IsAlive() || !component->IsActiveAndEnabled())
                continue;
            auto* listener = dynamic_cast<TriggerListener*>(component);
            if (!listener)
                continue;
            // An exception escaping here would leave dispatching_ set, and later Drain calls would
            // return without delivering anything.
            try {
                if (enter)
                    listener->OnTriggerEnter(other);
                else
                    listener->OnTriggerExit(other);
            } catch (const std::exception& e) {
                EngineLog::Error(std::string("Trigger callback threw: ") + e.what());
            } catch (...) {
                EngineLog::Error("Trigger callback threw");
            }
        }
    }
}

// --- Queries ----------------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(int index, int layerMask, bool queryTriggers) {
    // Stamps the slot so that a collider listed in several cells is judged once per query. The
    // caller must raise queryStamp_ beforehand.
    Slot& slot = slots_[index];
    if (!slot.collider || !slot.valid || slot.queryStamp == queryStamp_ || !slot.collider->IsAlive())
        return false;
    slot.queryStamp = queryStamp_;
    if (slot.trigger && !queryTriggers)
        return false;
    // The all-layers mask is checked on its own because a layer outside 0-31 has no bit and would
    // otherwise be refused.
    return layerMask == Physics::kAllLayers || (static_cast<std::uint32_t>(layerMask) & LayerBit(slot.layer));
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results,
                                 int layerMask, bool queryTriggers) {
    results.clear();
    // Written as a negation so that NaN is refused too; the results are already empty by then.
    if (!(radius >= 0) || !std::isfinite(radius))
        return;
    EnsureBuilt();
    WorldShape probe;
    probe.a = probe.b = center;
    probe.radius = radius;
    const FlatBox box = FlatBoundsOf(probe);
    if (!IsFinite(box))
        return;
    ++queryStamp_;
    auto test = [&](int index) {
        const Slot& slot = slots_[index];
        if (Accepts(index, layerMask, queryTriggers) && slot.bounds.Overlaps(box) &&
            ShapesOverlap(probe, slot.shape))
            results.push_back(slot.collider);
    };
    const int x0 = CellCoord(box.minX), x1 = CellCoord(box.maxX);
    const int z0 = CellCoord(box.minZ), z1 = CellCoord(box.maxZ);
    const long long cells = static_cast<long long>(x1 - x0 + 1) * (z1 - z0 + 1);
    // When the sphere covers more cells than there are slots, going through the slots is cheaper.
    // Radius 50 with cells of 2 can cover 51 by 51, or 2601 cells. This path includes the oversize
    // colliders, so it returns directly.
    if (cells > static_cast<long long>(slots_.size())) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            test(static_cast<int>(i));
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z)
            if (int cell = FindCell(CellKey(x, z)); cell >= 0)
                for (int e = table_[cell].head; e >= 0; e = entries_[e].next)
                    test(entries_[e].slot);
    for (int index : oversize_)
        test(index);
}

// Serves two modes: with all set it appends the hits in the order found, neither clearing nor
// sorting the list; otherwise it writes the closest hit to nearest, which must then not be null.
bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit* nearest,
                           std::vector<RaycastHit>* all, int layerMask, bool queryTriggers) {
    const Vector3 d = ray.direction.Normalized();
    const Vector3 o = ray.origin;
    if (d.SqrMagnitude() == 0 || !(maxDistance >= 0) || !std::isfinite(o.x + o.y + o.z))
        return false;
    // The cap lets callers pass an infinite distance.
    maxDistance = std::min(maxDistance, 1e7f);
    EnsureBuilt();
    ++queryStamp_;
    bool any = false;
    float best = INFINITY;
    auto test = [&](int index) {
        const Slot& slot = slots_[index];
        if (!Accepts(index, layerMask, queryTriggers))
            return;
        ShapeHit shapeHit;
        // In nearest mode the range shrinks to the best hit so far, so farther shapes are turned
        // down.
        if (!RayHitsShape(o, d, std::min(maxDistance, best), slot.shape, shapeHit))
            return;
        RaycastHit hit{o + d * shapeHit.distance, shapeHit.normal, shapeHit.distance, slot.collider};
        any = true;
        if (all) {
            all->push_back(hit);
        } else {
            best = shapeHit.distance;
            *nearest = hit;
        }
    };
    // Oversize colliders are not in the grid. Testing them first also lets an early hit shorten
    // the walk.
    for (int index : oversize_)
        test(index);
    // Walks the cells the ray's XZ shadow crosses, in order.
    int cx = CellCoord(o.x);
    int cz = CellCoord(o.z);
    const int stepX = d.x > 0 ? 1 : -1;
    const int stepZ = d.z > 0 ? 1 : -1;
    const float inf = INFINITY;
    // Distance along the ray between two cell borders on an axis; infinite when the ray hardly
    // moves on it, so that axis is never stepped.
    const float deltaX = std::fabs(d.x) > 1e-9f ? cellSize_ / std::fabs(d.x) : inf;
    const float deltaZ = std::fabs(d.z) > 1e-9f ? cellSize_ / std::fabs(d.z) : inf;
    // Distance to the first border ahead. From x = 3 with cells of 2 and d.x = 0.5, the border at
    // 4 is 2 away and later ones follow every 4.
    float nextX = deltaX == inf ? inf : ((d.x > 0 ? (cx + 1) * cellSize_ : cx * cellSize_) - o.x) / d.x;
    float nextZ = deltaZ == inf ? inf : ((d.z > 0 ? (cz + 1) * cellSize_ : cz * cellSize_) - o.z) / d.z;
    float cellEnter = 0;
    for (int guard = 0; guard < 4 * kMaxCellCoord && cellEnter <= maxDistance; ++guard) {
        // Whatever could be hit sooner than best lies in a cell already visited, so the walk can
        // end.
        if (!all && cellEnter > best)
            break;
        if (int cell = FindCell(CellKey(cx, cz)); cell >= 0)
            for (int e = table_[cell].head; e >= 0; e = entries_[e].next)
                test(entries_[e].slot);
        // Steps over whichever border comes first.
        if (nextX < nextZ) {
            cellEnter = nextX;
            nextX += deltaX;
            cx += stepX;
        } else {
            cellEnter = nextZ;
            nextZ += deltaZ;
            cz += stepZ;
        }
        // A vertical ray has two infinite borders and stops here after its one cell.
        if (cellEnter == inf || std::abs(cx) > kMaxCellCoord || std::abs(cz) > kMaxCellCoord)
            break;
    }
    return any;
}

// --- Settings -------------------------------------------------------------------------------------

void PhysicsWorld::SetIgnore(int a, int b, bool ignore) {
    if (!LayerBit(a) || !LayerBit(b)) {
        EngineLog::Error("IgnoreLayerCollision: layers must be 0-31, got " + std::to_string(a) + " and " +
                         std::to_string(b));
        return;
    }
    if (ignore) {
        // Stored under both layers, so Ignored gives the same answer in either order.
        ignored_[a] |= LayerBit(b);
        ignored_[b] |= LayerBit(a);
    } else {
        ignored_[a] &= ~LayerBit(b);
        ignored_[b] &= ~LayerBit(a);
    }
}

bool PhysicsWorld::Ignored(int a, int b) const {
    // The check on a comes first because it guards the array index; an invalid b contributes no
    // bit.
    return LayerBit(a) && (ignored_[a] & LayerBit(b)) != 0;
}

void PhysicsWorld::SetCellSize(float size) {
    // NaN fails the comparison and is refused as well; the old size then stays.
    if (!(size > 0.01f) || !std::isfinite(size)) {
        EngineLog::Error("Physics cell size must be a positive length");
        return;
    }
    cellSize_ = size;
    // The present cells were keyed with the old size, so the next lookup must not use them before
    // a rebuild.
    needsRebuild_ = true;
}

}  // namespace platform
