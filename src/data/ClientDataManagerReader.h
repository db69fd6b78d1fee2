#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/IByteReader.h"
#include "data/TableBytes.h"

namespace tqv {

// Reads the inline bundle: path is its JSON text (see InlineBundle), parsed on the first call and
// kept; later calls ignore path. A table is the first pair named exactly like the record class.
class ClientDataManagerReader : public IByteReader {
public:
    ByteReadResult LoadData(const std::string& path, const std::string& fileName) override;

private:
    bool parsed_ = false;
    std::string parseError_;
    std::vector<TableBytes> tables_;
};

}  // namespace tqv
