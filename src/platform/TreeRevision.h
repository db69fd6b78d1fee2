#pragma once
// A counter that moves whenever anything a lookup by name path depends on changes: an object
// attached, moved, renamed, activated or destroyed, a component added or destroyed. A cache of
// such lookups stays valid while the counter holds, so steady frames need not search again.
#include <cstdint>

namespace platform {

class TreeRevision {
public:
    static std::uint64_t Current() { return revision_; }
    static void Advance() { ++revision_; }

private:
    static inline std::uint64_t revision_ = 0;
};

}  // namespace platform
