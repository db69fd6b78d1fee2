/*
 * Keeps the result of a path search, a miss included, until the tree's revision number changes.
 */
#include "platform/FoundByPath.h"

#include "platform/TreeRevision.h"
#include "platform/UiDriver.h"

namespace platform {

GameObject* FoundByPath::Get() {
    if (revision_ != TreeRevision::Current()) {
        object_ = Handle<GameObject>(UiDriver::Find(path_));
        revision_ = TreeRevision::Current();
    }
    return object_.Get();
}

}  // namespace platform
