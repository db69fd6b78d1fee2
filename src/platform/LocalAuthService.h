#pragma once
// The local authentication service. Each user of the machine has one account id, made once from
// 128 random bits and kept in <data folder>/auth/user-id (folder 0700, file 0600; a file in the
// folder's place is removed), so a returning player signs in to the same account. The id and the
// codes are secrets: they never reach the log.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Services.h"

namespace platform {

class LocalAuthService : public AuthService, public std::enable_shared_from_this<LocalAuthService> {
public:
    void SignInWithCode(const std::string& code,
                        std::function<void(Result, std::string userIdOrError)> done) override;

private:
    static std::optional<std::string> LoadOrCreateUserId(std::string& error);
    static std::optional<std::string> ReadUserId(const std::filesystem::path& file, std::string& error);
};

}  // namespace platform
