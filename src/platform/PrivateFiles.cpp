/*
 * Creates, replaces, appends to and reads files through POSIX calls, giving new ones owner-only
 * modes. Replace and CreateExclusive write the full contents to a temporary file beside the
 * target, flush it, and only then give it the target's name, by rename or by link. Keeping the
 * temporary in the same folder matters because neither call works across file systems. Append
 * writes in place and does not flush to disk.
 */
#include "platform/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/SecureRandom.h"

namespace platform {
namespace {

// Reads errno, so call it before another system call can overwrite the cause.
std::string ErrnoText(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// write may accept only part of the data: if it takes 6 of 10 bytes, the next round sends the
// remaining 4. An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes a new file (which must not exist) and flushes it to disk.
bool WriteNewFile(const std::filesystem::path& file, std::string_view contents, std::string& error) {
    // O_EXCL makes an existing name an error, so the contents never land in a file that already
    // has other permissions.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = ErrnoText("cannot create", file);
        return false;
    }
    // A failed write skips fsync, which keeps errno at the write's own cause.
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    if (!ok)
        error = ErrnoText("cannot write", file);
    // A close error is reported only when nothing failed earlier, so the first cause is kept.
    if (::close(fd) != 0 && ok) {
        error = ErrnoText("cannot close", file);
        ok = false;
    }
    if (!ok)
        ::unlink(file.c_str());
    return ok;
}

// Makes a rename or link inside the folder survive a power loss.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder. Failure is
    // not reported, as the target already has its new name by then.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool PrivateFiles::CreateFolders(const std::filesystem::path& folder, std::string& error) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        // For a/b/c this tries a, a/b and a/b/c in turn; a level that already exists counts as
        // done.
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST)
            continue;
        error = ErrnoText("cannot create folder", partial);
        return false;
    }
    struct stat info {};
    // mkdir also reports EEXIST for an ordinary file, so the final path is checked to be a folder.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = "not a folder: " + folder.string();
        return false;
    }
    return true;
}

bool PrivateFiles::Replace(const std::filesystem::path& target, std::string_view contents,
                           std::string& error) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    ::unlink(temporary.c_str());  // left by a crash during an earlier write
    if (!WriteNewFile(temporary, contents, error))
        return false;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = ErrnoText("cannot rename onto", target);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

bool PrivateFiles::CreateExclusive(const std::filesystem::path& target, std::string_view contents,
                                   std::string& error) {
    error.clear();
    // A unique temporary name lets two processes race; link() lets exactly one of them win.
    std::filesystem::path temporary = target;
    temporary += ".";
    temporary += tqv::SecureRandom::Hex(8);
    temporary += ".tmp";
    if (!WriteNewFile(temporary, contents, error))
        return false;
    // Unlike rename, link refuses to overwrite an existing target. After success both names refer
    // to the same file, so removing the temporary name leaves the target intact.
    bool created = ::link(temporary.c_str(), target.c_str()) == 0;
    if (!created && errno != EEXIST)
        error = ErrnoText("cannot create", target);
    ::unlink(temporary.c_str());
    if (created)
        SyncFolder(target.parent_path());
    return created;
}

bool PrivateFiles::Append(const std::filesystem::path& file, std::string_view contents, std::string& error) {
    // With O_APPEND each write goes to the current end of the file, even if another process has
    // extended it meanwhile.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = ErrnoText("cannot open", file);
        return false;
    }
    bool ok = WriteAll(fd, contents);
    if (!ok)
        error = ErrnoText("cannot write", file);
    ::close(fd);
    return ok;
}

// Success leaves error untouched, so callers should test the returned optional first. An empty
// file gives an empty string, not an empty optional.
std::optional<std::string> PrivateFiles::Read(const std::filesystem::path& file, std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENOENT ? "" : ErrnoText("cannot open", file);
        return std::nullopt;
    }
    std::string contents;
    char buffer[8192];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = ErrnoText("cannot read", file);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        contents.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return contents;
}

}  // namespace platform
