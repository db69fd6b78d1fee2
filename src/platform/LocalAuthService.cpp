#include "platform/LocalAuthService.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/SecureRandom.h"
#include "platform/CompleteLater.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"

namespace platform {
namespace {

constexpr int userIdBytes = 16;

bool IsUserId(const std::string& text) {
    return text.size() == userIdBytes * 2 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

// Anything but a folder (or a link to one) where the account folder belongs holds no account: it
// goes, so that the folder can be made.
void RemoveUnlessFolder(const std::filesystem::path& path) {
    struct stat info {};
    const bool present = ::lstat(path.c_str(), &info) == 0;
    if (!present || (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)))
        return;
    EngineLog::Warning("LocalAuthService: a file stood where the account folder belongs; it is removed");
    ::unlink(path.c_str());
}

}  // namespace

void LocalAuthService::SignInWithCode(const std::string& code,
                                      std::function<void(Result, std::string userIdOrError)> done) {
    std::string error;
    std::optional<std::string> userId;
    if (code.empty())
        error = "no authentication code";
    else
        userId = LoadOrCreateUserId(error);
    CompleteLater(*this, [done = std::move(done), userId, error](LocalAuthService&) {
        if (!done)
            return;
        if (userId)
            done(Result::Succeeded, *userId);
        else
            done(Result::Failed, error);
    });
}

std::optional<std::string> LocalAuthService::LoadOrCreateUserId(std::string& error) {
    auto folder = Paths::PersistentDataPath() / "auth";
    RemoveUnlessFolder(folder);
    if (!PrivateFiles::CreateFolders(folder, error))
        return std::nullopt;
    auto file = folder / "user-id";
    if (auto userId = ReadUserId(file, error))
        return userId;
    if (!error.empty())
        return std::nullopt;
    // When another process creates the file first, the creation here fails quietly and its id is
    // the one read back.
    if (!PrivateFiles::CreateExclusive(file, tqv::SecureRandom::Hex(userIdBytes) + "\n", error) &&
        !error.empty())
        return std::nullopt;
    if (auto userId = ReadUserId(file, error))
        return userId;
    if (error.empty())
        error = "the account id could not be stored";
    return std::nullopt;
}

// The stored id; none with an empty error when there is none yet. A damaged file is moved aside to
// user-id.bad (the account it named cannot be found again) so that a new id can be made.
std::optional<std::string> LocalAuthService::ReadUserId(const std::filesystem::path& file,
                                                        std::string& error) {
    auto text = PrivateFiles::Read(file, error);
    if (!text)
        return std::nullopt;
    std::string userId = Trimmed(*text);
    if (IsUserId(userId))
        return userId;
    EngineLog::Error("LocalAuthService: the stored account id is damaged; it is kept as user-id.bad");
    std::filesystem::path aside = file;
    aside += ".bad";
    if (std::rename(file.c_str(), aside.c_str()) != 0)
        error = "cannot move the damaged account id aside";
    return std::nullopt;
}

}  // namespace platform
