/*
 * Prints the failed condition and its place, flushed because abort need not flush streams.
 */
#include "base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace tqv::base {

void AssertFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace tqv::base
