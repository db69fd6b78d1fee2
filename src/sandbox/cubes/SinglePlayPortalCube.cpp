/*
 * Runs a portal's countdown and chooses which gate objects show. A player's entry starts the
 * countdown, Update carries it on and fires the callback, and an exit cancels it. SetGate and
 * SetClosed start from HideAllGate, while SetCleared adds its object to what already shows.
 */
#include "sandbox/cubes/SinglePlayPortalCube.h"

#include "framework/TagKey.h"
#include "platform/Time.h"

namespace tqv {
namespace {

void Show(const platform::Handle<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get())
        o->SetActive(shown);
}

}  // namespace

void SinglePlayPortalCube::Init(const std::string& key, bool isEdit) {
    Cube::Init(key, isEdit);
    isEnterPlayer = false;
    curEnterCooltime = 0;
}

// A portal without a gateClosed object counts as open.
bool SinglePlayPortalCube::IsPlayerAtOpenGate(const platform::Collider& other) const {
    const platform::GameObject* closed = gateClosed.Get();
    return other.gameObject().CompareTag(TagKey::Player) && !(closed && closed->ActiveSelf());
}

void SinglePlayPortalCube::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerAtOpenGate(other))
        return;
    isEnterPlayer = true;
    curEnterCooltime = 0;
}

void SinglePlayPortalCube::OnTriggerExit(platform::Collider& other) {
    if (IsPlayerAtOpenGate(other))
        isEnterPlayer = false;
}

void SinglePlayPortalCube::Update() {
    if (!isEnterPlayer)
        return;
    // The test comes before the addition: with 0.5 to wait and frames of 0.2 seconds, three frames
    // add up to 0.6 and the fourth fires.
    if (curEnterCooltime < enterCooltime) {
        curEnterCooltime += platform::Time::DeltaTime();
        return;
    }
    // Cleared before the callback, so one entry fires once.
    isEnterPlayer = false;
    curEnterCooltime = 0;
    if (callback)
        callback(portalDir, portalId);
}

void SinglePlayPortalCube::HideAllGate() {
    for (const auto& gate : gates)
        Show(gate, false);
    Show(gateClosed, false);
    Show(gateCleared, false);
    if (platform::BoxCollider* own = myCollider.Get())
        own->SetEnabled(false);
}

void SinglePlayPortalCube::SetGate(const std::string& coordinateSize) {
    HideAllGate();
    const char* sizes[] = {"1,1", "2,2", "3,3"};
    // Sizes and gates pair up by index: "2,2" shows gates[1].
    for (size_t i = 0; i < std::size(sizes); ++i)
        if (coordinateSize == sizes[i] && i < gates.size())
            Show(gates[i], true);
    if (platform::BoxCollider* own = myCollider.Get())
        own->SetEnabled(true);
}

void SinglePlayPortalCube::SetClosed() {
    // This also disables the portal's own collider, until SetGate enables it again.
    HideAllGate();
    Show(gateClosed, true);
}

void SinglePlayPortalCube::SetCleared() {
    Show(gateCleared, true);
}

}  // namespace tqv
