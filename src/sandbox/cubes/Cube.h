#pragma once
// Base of every cube of a sandbox map: identity, hit points, the edit-mode collider that sizes the
// placement grid, the overlap list that blocks placing a cube into another, and the operations a
// game mode drives. A kind that handles contacts itself overrides OnTriggerEnter without calling
// the base, so it never fills the overlap list and never blocks placement.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Routine.h"

namespace tqv {

class Cube : public platform::Component, public platform::TriggerListener {
public:
    // The child whose box collider is the cube's grid size in the editor.
    static constexpr const char* EditColliderName = "EditCollider";
    // How far a cube falls before it is destroyed.
    static constexpr float FallDepth = 3;

    int id = 0;
    float hp = 1;
    float curHp = 1;
    bool canDestroy = false;
    bool canRespawn = false;
    float respawnTime = 3;
    float CurRespawnTime = 0;
    bool StartRespawn = false;
    platform::Handle<platform::BoxCollider> myCollider;
    platform::Handle<platform::BoxCollider> editCollider;
    std::vector<platform::Handle<platform::Collider>> collObjs;
    std::string cubeKey;
    int LinkedSwitchId = 0;

    virtual void Init(const std::string& key, bool isEdit);
    virtual void Hit(float damage);
    virtual void Explosion();
    virtual void DestroyCube();
    virtual void Respawn() {}
    virtual void CompleteRespawn() {}
    virtual void SwitchOn() {}
    virtual void SwitchOff() {}

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Removal by the editor.
    void DestroyCubeEdit();
    void FallCube();
    // Sinks the cube FallDepth units at a random speed, then destroys it.
    platform::Routine StartFallCube();
    // The edit collider's size becomes the own collider's size rounded up per axis, standing on y 0.
    void ResizeEditCollider();
    void ClearCollObjs() { collObjs.clear(); }
    void SetPosition(platform::Vector3 pos);
    platform::Vector3 GetPosition() const;
    // The edit collider's size; one unit per axis without one.
    platform::Vector3 GetCollSize() const;
    const std::string& GetCubeKey() const { return cubeKey; }
    float GetCurHp() const { return curHp; }
    // Nothing overlaps the cube.
    bool CanMakeRealCube() const;

protected:
    // Hides the child "Guide" (the kinds with an editor-only guide mark).
    void HideGuideChild();
};

}  // namespace tqv
