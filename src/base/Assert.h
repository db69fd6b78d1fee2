#pragma once
// TQV_ASSERT(condition): a programming error when false. Active in the test build (TQV_ASSERTS),
// where a failed assertion prints the condition and its place and aborts; compiled out elsewhere.

namespace tqv::base {

[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);

}  // namespace tqv::base

#if defined(TQV_ASSERTS) && TQV_ASSERTS
#define TQV_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::tqv::base::AssertFailed(#condition, __FILE__, __LINE__))
#else
#define TQV_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#endif
