#pragma once
#include <string>

namespace tqv {

struct ByteReadResult {
    bool ok = false;
    std::string bytes;  // the document, already unscrambled
    std::string error;  // why there is no document

    static ByteReadResult Found(std::string bytes) { return {true, std::move(bytes), {}}; }
    static ByteReadResult Failed(std::string reason) { return {false, {}, std::move(reason)}; }
};

// Where table documents come from. fileName is the record class name; what path means depends on
// the reader (a folder, an asset label, an inline bundle). Readers report failures, never throw.
class IByteReader {
public:
    virtual ~IByteReader() = default;
    virtual ByteReadResult LoadData(const std::string& path, const std::string& fileName) = 0;
};

}  // namespace tqv
