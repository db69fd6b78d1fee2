#include "platform/NavMesh.h"

namespace platform {

bool NavMeshSurface::BuildNavMesh() {
    return false;
}
bool NavMeshSurface::IsBuilt() const {
    return false;
}
bool NavMeshAgent::SetDestination(const Vector3&) {
    return false;
}
void NavMeshAgent::ResetPath() {}
bool NavMeshAgent::Warp(const Vector3&) {
    return false;
}
Vector3 NavMeshAgent::velocity() const {
    return {};
}
float NavMeshAgent::remainingDistance() const {
    return 0;
}

}  // namespace platform
