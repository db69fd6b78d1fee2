#pragma once
// File access of the table readers, reporting failures instead of throwing.
#include <filesystem>
#include <string>

#include "data/IByteReader.h"

namespace tqv {

class TableFiles {
public:
    // The whole file; refused when it is larger than a table document may be.
    static ByteReadResult ReadWhole(const std::filesystem::path& file);
    // Writes under a temporary name in the same folder, then renames over the file, so a reader
    // never sees half a file; whatever already has the temporary name is removed first. Creates the
    // folder. Returns the reason of a failure, empty on success.
    static std::string WriteReplacing(const std::filesystem::path& file, const std::string& bytes);
};

}  // namespace tqv
