/*
 * Reads and replaces whole files, using the error_code forms of the filesystem calls so that their
 * failures come back as text. ReadWhole checks the size before it allocates anything.
 * WriteReplacing goes through folder, old temporary, write and rename in that order, and a failed
 * step ends it with the target file not yet replaced.
 */
#include "data/TableFiles.h"

#include <fstream>
#include <system_error>

#include "data/TableDocument.h"

namespace tqv {

ByteReadResult TableFiles::ReadWhole(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // On failure file_size returns the largest value of its type, so the error has to be tested
    // before the size is compared.
    if (error) {
        return ByteReadResult::Failed("cannot read " + file.string() + ": " + error.message());
    }
    if (size > TableDocument::kMaxBytes) {
        return ByteReadResult::Failed(file.string() + " is over the limit of " +
                                      std::to_string(TableDocument::kMaxBytes) + " bytes");
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that shrank since it was measured fails here, because read() sets the fail bit when
    // fewer bytes arrive. An empty file passes and yields an empty string.
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return ByteReadResult::Failed("cannot read " + file.string());
    }
    return ByteReadResult::Found(std::move(bytes));
}

std::string TableFiles::WriteReplacing(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    // Still clear when the path has no parent and no folder had to be made.
    if (error) {
        return "cannot create " + file.parent_path().string() + ": " + error.message();
    }
    std::filesystem::path temporary = file;
    // Appends to the file name without a separator: "a/b.xml" gives "a/b.xml.part".
    temporary += ".part";
    // A temporary left behind is removed unfollowed: writing through a link would land outside.
    std::filesystem::remove_all(temporary, error);
    if (error) {
        return "cannot remove " + temporary.string() + ": " + error.message();
    }
    {
        // The block closes the stream before the rename. The flush is tested inside it, so
        // buffered bytes that cannot be written are reported instead of being lost in the
        // destructor.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            std::filesystem::remove(temporary, error);
            return "cannot write " + temporary.string();
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // A second error code, so that the cleanup does not overwrite the rename's reason before
        // it is put in the message.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot rename " + temporary.string() + ": " + error.message();
    }
    return {};
}

}  // namespace tqv
