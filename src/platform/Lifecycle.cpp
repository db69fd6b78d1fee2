/*
 * Drives components through Awake, OnEnable, Start, the per-frame updates, OnDisable and
 * OnDestroy, with flags on each component recording which calls it has had. Activation changes
 * mark the hook lists stale, and the passes walk those lists. Destruction goes in steps:
 * RequestDestroy marks and queues, ProcessDestroyQueue runs the closing hooks through Finalize and
 * moves objects to the graveyard, and FreeGraveyard lets go of them. A flag is set before the hook
 * it stands for, so a hook that calls back in here does not run it twice.
 */
#include "platform/Lifecycle.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/EngineLog.h"
#include "platform/GameObject.h"
#include "platform/Hierarchy.h"
#include "platform/HookLists.h"
#include "platform/Scene.h"
#include "platform/SceneList.h"

namespace platform {
namespace {

// OnDestroy may destroy more objects; stop following the chain after this many rounds.
constexpr int kMaxDestroyRounds = 100;

struct Graveyard {
    std::vector<std::shared_ptr<Object>> pending;  // Destroy requested, waiting for the end of frame
    std::vector<std::shared_ptr<Object>> buried;   // detached, freed at the end of the frame
};

Graveyard& State() {
    // Never freed: see SceneList.
    static Graveyard& graveyard = *new Graveyard;
    return graveyard;
}

// A throwing hook is logged and does not stop the frame.
template <typename Hook>
void Call(Component& component, const char* hookName, Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        EngineLog::Error(std::string(hookName) + " of '" + component.gameObject().Name() +
                         "' threw: " + e.what());
    } catch (...) {
        EngineLog::Error(std::string(hookName) + " of '" + component.gameObject().Name() + "' threw");
    }
}

// Passes and activation changes nest (a hook may activate another object or step a pass), so each
// level borrows its own buffer; buffers are kept for reuse so that steady frames allocate nothing.
class ComponentBuffer {
public:
    ComponentBuffer() {
        auto& free = FreeBuffers();
        if (!free.empty()) {
            buffer_ = std::move(free.back());
            free.pop_back();
        }
    }
    ~ComponentBuffer() {
        // Clearing drops the component references but keeps the capacity. It comes before the
        // buffer is handed back, so destructors it sets off cannot borrow this buffer half
        // cleared.
        buffer_.clear();
        FreeBuffers().push_back(std::move(buffer_));
    }
    ComponentBuffer(const ComponentBuffer&) = delete;
    ComponentBuffer& operator=(const ComponentBuffer&) = delete;

    std::vector<std::shared_ptr<Component>>& Components() { return buffer_; }

private:
    static std::vector<std::vector<std::shared_ptr<Component>>>& FreeBuffers() {
        // Never freed: see SceneList.
        static auto& free = *new std::vector<std::vector<std::shared_ptr<Component>>>;
        return free;
    }
    std::vector<std::shared_ptr<Component>> buffer_;
};

void CollectSubtree(GameObject& object, std::vector<std::shared_ptr<Component>>& out) {
    // An object's components go in ahead of its children's, so activation reaches parents first.
    for (auto& component : object.Components())
        out.push_back(component);
    for (Transform* child : object.transform().Children())
        CollectSubtree(child->gameObject(), out);
}

// Calls pass for each entry of the list that is still in memory.
template <typename Pass>
void RunPass(HookLists::List list, Pass&& pass) {
    HookLists::Refresh(list);
    HookLists::Walk walk;
    for (Component* component : HookLists::Entries(list))
        if (component)
            pass(*component);
}

}  // namespace

bool Lifecycle::Updating(const Component& c) {
    return c.started_ && c.enableCalled_ && c.IsAlive();
}

bool Lifecycle::IsLive(const GameObject& object) {
    if (object.prototype_)
        return false;
    // One inactive or destroyed ancestor is enough: a child with activeSelf_ true under an
    // inactive parent is not live.
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        const GameObject& o = t->gameObject();
        if (!o.IsAlive() || !o.activeSelf_)
            return false;
    }
    return true;
}

void Lifecycle::RefreshComponent(Component& c) {
    if (c.finalized_ || !c.owner_)
        return;
    // Evaluated afresh at each use, because Awake may deactivate or destroy the component;
    // OnEnable is then skipped.
    auto live = [&c] { return c.IsAlive() && IsLive(*c.owner_); };
    if (live() && !c.awoken_) {
        c.awoken_ = true;
        Call(c, "Awake", [&c] { c.Awake(); });
    }
    bool shouldBeEnabled = live() && c.enabled_;
    if (shouldBeEnabled && !c.enableCalled_) {
        c.enableCalled_ = true;
        HookLists::MarkStale(*c.owner_);
        Call(c, "OnEnable", [&c] { c.OnEnable(); });
    } else if (!shouldBeEnabled && c.enableCalled_ && c.IsAlive()) {
        // A destroyed component gets its OnDisable from Finalize, next to OnDestroy.
        c.enableCalled_ = false;
        HookLists::MarkStale(*c.owner_);
        Call(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    if (!live())
        c.StopAllRoutines();
}

void Lifecycle::RefreshActivation(GameObject& root) {
    // The list is gathered before the first hook runs and holds shared pointers, so hooks may
    // reshape the subtree without upsetting the loop.
    ComponentBuffer buffer;
    CollectSubtree(root, buffer.Components());
    for (auto& component : buffer.Components())
        RefreshComponent(*component);
}

void Lifecycle::RequestDestroy(Object& object) {
    // A second request finds the object already marked and is dropped. A child destroyed before
    // its parent is queued beside it; finalized_ keeps the child's hooks from running twice.
    if (!object.IsAlive())
        return;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        for (auto& o : Hierarchy::Subtree(*gameObject)) {
            o->MarkDestroyed();
            for (auto& c : o->components_)
                c->MarkDestroyed();
        }
    } else {
        object.MarkDestroyed();
    }
    // Other kinds of object have no closing hooks, so marking them is enough.
    if (dynamic_cast<GameObject*>(&object) || dynamic_cast<Component*>(&object))
        State().pending.push_back(object.shared_from_this());
}

void Lifecycle::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        Finalize(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        Finalize(*component);
    } else {
        object.MarkDestroyed();
    }
}

void Lifecycle::Discard(GameObject& root) {
    for (auto& o : Hierarchy::Subtree(root)) {
        o->MarkDestroyed();
        // Makes a later Finalize return at once, so entries still in the queue run no hooks.
        o->finalized_ = true;
        for (auto& c : o->components_) {
            c->MarkDestroyed();
            c->finalized_ = true;
            c->StopAllRoutines();
        }
    }
    Bury(Hierarchy::Detach(root));
}

void Lifecycle::ProcessDestroyQueue() {
    Graveyard& g = State();
    for (int round = 0; round < kMaxDestroyRounds && !g.pending.empty(); ++round) {
        // The queue is moved out because hooks may append to it while the batch runs. If A's
        // OnDestroy destroys B, A goes in round 0 and B in round 1.
        auto batch = std::move(g.pending);
        g.pending.clear();
        for (auto& object : batch)
            DestroyNow(*object);
    }
    if (g.pending.empty())
        return;
    EngineLog::Error("Destroy: OnDestroy kept destroying objects; the rest waits for the next frame");
}

void Lifecycle::FreeGraveyard() {
    // Destructors may bury more (a component's destructor destroying something).
    while (!State().buried.empty()) {
        // Taken out first so that destructors append to an empty list. The batch is freed at the
        // end of each turn, and the loop repeats while they add more.
        auto buried = std::move(State().buried);
        State().buried.clear();
    }
}

void Lifecycle::RunStart() {
    RunPass(HookLists::kStart, [](Component& c) {
        // An earlier Start in this pass may have disabled or destroyed this component, so its
        // state is tested just before the call.
        if (c.started_ || !c.enableCalled_ || !c.IsAlive())
            return;
        c.started_ = true;
        Call(c, "Start", [&c] { c.Start(); });
    });
    HookLists::ClearStartList();
}

void Lifecycle::RunUpdate() {
    RunPass(HookLists::kUpdate, [](Component& c) {
        if (Updating(c))
            Call(c, "Update", [&c] { c.Update(); });
    });
}

void Lifecycle::RunFixedUpdate() {
    RunPass(HookLists::kFixedUpdate, [](Component& c) {
        if (Updating(c))
            Call(c, "FixedUpdate", [&c] { c.FixedUpdate(); });
    });
}

void Lifecycle::RunLateUpdate() {
    RunPass(HookLists::kLateUpdate, [](Component& c) {
        if (Updating(c))
            Call(c, "LateUpdate", [&c] { c.LateUpdate(); });
    });
}

void Lifecycle::Forget(Component& component) {
    HookLists::Forget(component);
}

void Lifecycle::Clear() {
    // Queued objects are dropped without their closing hooks.
    State().pending.clear();
    FreeGraveyard();
    HookLists::Clear();
}

void Lifecycle::Finalize(GameObject& root) {
    if (root.finalized_)
        return;
    // Works in three sweeps: the whole subtree is marked destroyed, then the due OnDisable calls
    // run, then the OnDestroy calls. A hook therefore already sees its whole subtree as destroyed.
    auto objects = Hierarchy::Subtree(root);
    for (auto& o : objects) {
        o->MarkDestroyed();
        for (auto& c : o->components_)
            c->MarkDestroyed();
    }
    for (auto& o : objects) {
        // Copied, since a hook that destroys a component at once may erase it from components_
        // during the loop.
        auto components = o->components_;
        for (auto& c : components) {
            if (c->finalized_ || !c->enableCalled_)
                continue;
            c->enableCalled_ = false;
            HookLists::MarkStale(*o);
            Call(*c, "OnDisable", [&c] { c->OnDisable(); });
        }
    }
    for (auto& o : objects) {
        auto components = o->components_;
        for (auto& c : components) {
            if (c->finalized_)
                continue;
            c->StopAllRoutines();
            c->finalized_ = true;
            // OnDestroy pairs with Awake: a component that never became live gets neither.
            if (c->awoken_)
                Call(*c, "OnDestroy", [&c] { c->OnDestroy(); });
        }
        o->finalized_ = true;
    }
    Bury(Hierarchy::Detach(root));
}

void Lifecycle::Finalize(Component& c) {
    if (c.finalized_)
        return;
    c.MarkDestroyed();
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        if (c.owner_)
            HookLists::MarkStale(*c.owner_);
        else
            HookLists::MarkStale();
        Call(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    c.StopAllRoutines();
    c.finalized_ = true;
    if (c.awoken_)
        Call(c, "OnDestroy", [&c] { c.OnDestroy(); });
    // A finalized owner keeps the component in its list, and the two are released together.
    if (!c.owner_ || c.owner_->finalized_)
        return;
    // Holds a reference across the erase, which could otherwise free the component before it
    // reaches the graveyard.
    auto self = std::static_pointer_cast<Component>(c.shared_from_this());
    std::erase(c.owner_->components_, self);
    Bury(self);
}

void Lifecycle::Bury(std::shared_ptr<Object> object) {
    State().buried.push_back(std::move(object));
}

}  // namespace platform
