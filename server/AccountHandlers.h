#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "HandlerTable.h"

namespace tqv::server {

// The account's own settings and marks: finished tutorials, the player's name, and the rewards of
// the account levels reached.
class AccountHandlers {
public:
    static constexpr std::size_t kMaxNameLength = 16;

    static void Register(HandlerTable& table);

    // The name trimmed of surrounding white space; none when it is empty, longer than the limit
    // (in characters), not UTF-8 or holds control characters.
    static std::optional<std::string> ValidName(std::string_view name);
};

}  // namespace tqv::server
