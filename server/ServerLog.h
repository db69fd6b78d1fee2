#pragma once
// The server's log: whole lines on stderr, never interleaved between request threads.
#include <string_view>

namespace tqv::server {

class ServerLog {
public:
    static void Write(std::string_view line);
};

}  // namespace tqv::server
