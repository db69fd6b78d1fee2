#pragma once
// Child look-ups on a transform. The sequences are lazy: nothing is visited until they are walked,
// and each walk follows the hierarchy as it is at that moment. Every look-up with an
// include-inactive flag has a twin without it that includes inactive objects.
#include <string>

#include "framework/Sequence.h"
#include "platform/Transform.h"

namespace tqv {

class TransformExtends {
public:
    // Direct children in sibling order; without includeInactive, children whose own active flag is
    // off are skipped.
    static Sequence<platform::Transform*> GetChildren(platform::Transform& self, bool includeInactive = true);
    // self first, then each child's own recursive sequence (depth first, pre-order).
    static Sequence<platform::Transform*> GetChildrenRecursively(platform::Transform& self,
                                                                 bool includeInactive = true);
    // Direct children whose name starts with the text.
    static Sequence<platform::Transform*> FindChildrenLike(platform::Transform& self, const std::string& name,
                                                           bool includeInactive = true);
    // The recursive sequence filtered to names that start with the text.
    static Sequence<platform::Transform*> FindChildrenLikeRecursively(platform::Transform& self,
                                                                      const std::string& name,
                                                                      bool includeInactive = true);
    // The recursive sequence filtered to names equal to the text.
    static Sequence<platform::Transform*> FindChildrenRecursively(platform::Transform& self,
                                                                  const std::string& name,
                                                                  bool includeInactive = true);
    // The first direct child named so, or none.
    static platform::Transform* GetChild(platform::Transform& self, const std::string& name,
                                         bool includeInactive = true);
    // The first object of the recursive sequence named so, or none.
    static platform::Transform* GetChildRecursively(platform::Transform& self, const std::string& name,
                                                    bool includeInactive = true);
};

}  // namespace tqv
