/*
 * Builds each line with its newline first, then writes it in one call under a process-wide lock.
 */
#include "ServerLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace tqv::server {

void ServerLog::Write(std::string_view line) {
    static std::mutex mutex;
    std::string text(line);
    text += '\n';
    std::lock_guard lock(mutex);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace tqv::server
